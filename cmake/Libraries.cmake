# The open libraries behind the engine. Only GLM and fmt are visible above it.
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

# These are used through the compiler's own search paths, so that a cross build finds its own.
add_library(vorlund-backends INTERFACE)
target_include_directories(vorlund-backends SYSTEM INTERFACE ${CMAKE_SYSROOT}/usr/include/bullet)
target_link_libraries(vorlund-backends INTERFACE
  BulletDynamics BulletCollision LinearMath
  Recast Detour DetourCrowd
  SDL2 SDL2_mixer EGL GLESv2 stb)
