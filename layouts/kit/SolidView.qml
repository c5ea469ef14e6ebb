import QtQuick
import QtQuick3D

// What a SolidCanvas draws with. It sets every property.
View3D {
    id: view

    property QtObject geometry: null
    property alias eye: camera.position
    property alias eyeRotation: camera.eulerRotation
    property alias fieldOfView: camera.fieldOfView
    property alias sunRotation: sun.eulerRotation
    property alias sunStrength: sun.brightness
    property alias skyRotation: skyLight.eulerRotation
    property alias skyStrength: skyLight.brightness
    property real ambient
    property color sky

    environment: SceneEnvironment {
        backgroundMode: SceneEnvironment.Color
        clearColor: view.sky
        antialiasingMode: SceneEnvironment.MSAA
        antialiasingQuality: SceneEnvironment.High
    }

    PerspectiveCamera { id: camera; clipNear: 20; clipFar: 2500 }
    DirectionalLight {
        id: sun
        castsShadow: true
        shadowMapQuality: Light.ShadowMapQualityVeryHigh
        shadowFactor: 100
        shadowFilter: 3
        shadowBias: 0.001
        shadowMapFar: 2000
    }
    DirectionalLight { id: skyLight; ambientColor: Qt.rgba(view.ambient, view.ambient, view.ambient, 1) }
    DefaultMaterial { id: paint; vertexColorsEnabled: true; cullMode: Material.NoCulling }

    Model { geometry: view.geometry; materials: paint }
}
