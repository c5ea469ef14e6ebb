# add_room(<name> USES <rooms>... LIBRARIES <libraries>...)
#
# Makes the library touchline_<name> from every source under src/<name>/. Before it is built its includes are checked:
# it may include only itself and the rooms that it uses.
function(add_room name)
    cmake_parse_arguments(ROOM "" "" "USES;LIBRARIES" ${ARGN})
    set(folder ${PROJECT_SOURCE_DIR}/src/${name})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    list(REMOVE_ITEM sources ${folder}/main.cpp)

    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${name}.includes-checked)
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${PROJECT_SOURCE_DIR}/cmake/check-includes ${folder} ${ROOM_USES}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${sources} ${PROJECT_SOURCE_DIR}/cmake/check-includes
        COMMENT "Checking the includes of src/${name}")

    add_library(touchline_${name} STATIC ${sources} ${stamp})
    list(TRANSFORM ROOM_USES PREPEND touchline_)
    target_link_libraries(touchline_${name} PUBLIC ${ROOM_USES} PRIVATE ${ROOM_LIBRARIES})
    target_include_directories(touchline_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_precompile_headers(touchline_${name} PRIVATE ${STANDARD_HEADERS})
endfunction()
