# The layers and what each may include, read by the build (each library's include folder holds
# only the layers it may include: CMakeLists.txt) and by the layer check
# (tests/checks/check_layers.cmake).
#
# From the bottom: editions, devices, picture_format, the program (its core in program, then
# pictures, tools, editor, extras and shell, each on the ones before it), the shared host layers
# in hosts/common (the shown screen, the run options and the clock, the tape format, the
# session, each on the ones before it), hosts/png and hosts/gif, hosts/tape and hosts/window and convert; hosts/web beside them, without hosts/png
# (the browser has its own PNG encoder); main. ALLOWED_<folder> lists the folders it may include
# from, itself first.
set(TINTWELL_LAYERS editions devices picture_format program pictures tools editor extras shell
                    hosts/common/shown hosts/common/options
                    hosts/common/tape_format hosts/common/session hosts/png hosts/gif hosts/tape hosts/window convert hosts/web main)
set(ALLOWED_editions "editions")
set(ALLOWED_devices "devices;editions")
set(ALLOWED_picture_format "picture_format;editions;devices")
set(TINTWELL_BELOW "editions;devices;picture_format")
foreach(F program pictures tools editor extras shell)
  set(ALLOWED_${F} "${F};${TINTWELL_BELOW}")
  list(APPEND TINTWELL_BELOW ${F})
endforeach()
# The hosts and the converter stand on the devices and the picture file, not on the program: the
# main functions hand the program to a host.
set(TINTWELL_UNDER_HOSTS "editions;devices;picture_format")
set(TINTWELL_HOST_SHARED "")
foreach(F hosts/common/shown hosts/common/options hosts/common/tape_format hosts/common/session)
  set(ALLOWED_${F} "${F};${TINTWELL_UNDER_HOSTS};${TINTWELL_HOST_SHARED}")
  list(APPEND TINTWELL_HOST_SHARED ${F})
endforeach()
set(ALLOWED_hosts/png "hosts/png;${TINTWELL_UNDER_HOSTS};${TINTWELL_HOST_SHARED}")
set(ALLOWED_hosts/gif "hosts/gif;${TINTWELL_UNDER_HOSTS};${TINTWELL_HOST_SHARED}")
set(ALLOWED_hosts/tape "hosts/tape;${TINTWELL_UNDER_HOSTS};${TINTWELL_HOST_SHARED};hosts/png;hosts/gif")
set(ALLOWED_hosts/window "hosts/window;${TINTWELL_UNDER_HOSTS};${TINTWELL_HOST_SHARED};hosts/png;hosts/gif")
set(ALLOWED_convert "convert;${TINTWELL_UNDER_HOSTS};${TINTWELL_HOST_SHARED};hosts/png")
set(ALLOWED_hosts/web "hosts/web;${TINTWELL_UNDER_HOSTS};${TINTWELL_HOST_SHARED}")
set(ALLOWED_main
    "main;${TINTWELL_BELOW};${TINTWELL_HOST_SHARED};hosts/png;hosts/gif;hosts/tape;hosts/window;convert;hosts/web")

# The host libraries, each used by its own layer only: SDL, Xlib and libdbus by the window,
# libpng and libjpeg by the PNG layer, giflib by the GIF layer, emscripten by the web page. The
# main functions of the web page include emscripten's headers through hosts/web only. A header
# is the library's by its path in any of the forms the library is included by (<SDL.h>,
# <SDL2/SDL.h>, <X11/Xlib.h>, <png.h>, <libpng16/png.h>, ...).
set(TINTWELL_LIBRARY_HEADERS SDL X11 dbus png jpeg gif emscripten)
set(HEADERS_SDL "^(SDL2/.*|SDL(_[A-Za-z0-9_]+)?\\.h)$")
set(HEADERS_X11 "^(X11|xcb)/")
set(HEADERS_dbus "^dbus/")
set(HEADERS_png "^(libpng[0-9]*/)?png[a-z]*\\.h$")
set(HEADERS_jpeg "^(jpeglib|jerror|jconfig|jmorecfg|turbojpeg)\\.h$")
set(HEADERS_gif "^gif_lib(_private)?\\.h$")
set(HEADERS_emscripten "^emscripten(\\.h$|/)")
set(LIBRARIES_hosts/window "SDL;X11;dbus")
set(LIBRARIES_hosts/png "png;jpeg")
set(LIBRARIES_hosts/gif "gif")
set(LIBRARIES_hosts/web "emscripten")
