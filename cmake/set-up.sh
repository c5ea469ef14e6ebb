# Shared by ./play and ./check: installs what is missing and builds.

build_packages="g++ cmake ninja-build ccache mold pkg-config libfmt-dev libspdlog-dev nlohmann-json3-dev libpcg-cpp-dev
    libopenal-dev libcpp-httplib-dev libsqlite3-dev libsodium-dev libxxhash-dev qt6-shadertools-dev
    qt6-quick3d-dev qml6-module-quick3d
    qt6-base-dev qt6-declarative-dev qt6-svg-dev qt6-qpa-plugins qml6-module-qtquick
    qml6-module-qtquick-controls qml6-module-qtquick-layouts qml6-module-qtquick-templates qml6-module-qtquick-window
    qml6-module-qtquick-shapes qml6-module-qtqml-workerscript libgl1-mesa-dri fonts-inter fonts-noto-cjk
    fonts-material-design-icons-iconfont libgtest-dev libgmock-dev libbenchmark-dev"
check_packages="clang-format xvfb xauth"

install_missing() {
    local package missing=() sudo=()
    if ! command -v apt-get >/dev/null; then
        echo "This is not Debian. If the build fails, install what your system calls:" "$@"
        return
    fi
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER [TARGET...]
build() {
    local preset=$1 folder=$2
    shift 2
    [[ -f $folder/build.ninja ]] || cmake --preset "$preset"
    cmake --build "$folder" --parallel "$(nproc)" ${1:+--target "$@"}
}
