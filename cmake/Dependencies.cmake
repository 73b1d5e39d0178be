# Every library comes from a Debian package; the scripts ./run and ./test install them.
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_TTF REQUIRED IMPORTED_TARGET SDL2_ttf)
pkg_check_modules(SDL2_IMAGE REQUIRED IMPORTED_TARGET SDL2_image)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
# SVG pictures drawn into the sprite atlases (librsvg draws through cairo).
pkg_check_modules(RSVG REQUIRED IMPORTED_TARGET librsvg-2.0 cairo)
# The desktop's notification service over the session bus (the local-notification stand-in).
pkg_check_modules(DBUS REQUIRED IMPORTED_TARGET dbus-1)
# Deflate for the PNG writer (frames and screenshots are encoded by our own, faster, writer).
pkg_check_modules(DEFLATE REQUIRED IMPORTED_TARGET libdeflate)
find_package(box2d REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(pugixml REQUIRED)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
find_package(Threads REQUIRED)
# The local backend: its HTTP server and client, and its store.
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
find_package(SQLite3 REQUIRED)
if(DORVELIN_TESTS)
  find_package(GTest REQUIRED)
endif()
if(DORVELIN_BENCH)
  find_package(benchmark REQUIRED)
endif()
