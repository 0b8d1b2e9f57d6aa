# All third-party libraries come from Debian packages; one interface target carries them.
find_package(PkgConfig REQUIRED)
find_package(OpenGL REQUIRED COMPONENTS OpenGL)
find_package(Threads REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(GLEW REQUIRED IMPORTED_TARGET glew)
pkg_check_modules(ASSIMP REQUIRED IMPORTED_TARGET assimp)
pkg_check_modules(FFMPEG REQUIRED IMPORTED_TARGET libavformat libavcodec libswresample libavutil)
find_library(SNAPPY_LIBRARY snappy REQUIRED)
find_path(SNAPPY_INCLUDE_DIR snappy-c.h REQUIRED)
find_path(GLM_INCLUDE_DIR glm/glm.hpp REQUIRED)
find_path(STB_INCLUDE_DIR stb_image.h PATH_SUFFIXES stb REQUIRED)
find_library(STB_LIBRARY stb REQUIRED)

add_library(corvanel_deps INTERFACE)
target_include_directories(corvanel_deps INTERFACE ${SNAPPY_INCLUDE_DIR} ${GLM_INCLUDE_DIR} ${STB_INCLUDE_DIR})
target_compile_definitions(corvanel_deps INTERFACE GLM_FORCE_CXX17)
target_link_libraries(corvanel_deps INTERFACE
  PkgConfig::SDL2 PkgConfig::GLEW PkgConfig::ASSIMP PkgConfig::FFMPEG
  ${SNAPPY_LIBRARY} ${STB_LIBRARY} OpenGL::OpenGL Threads::Threads)

find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
