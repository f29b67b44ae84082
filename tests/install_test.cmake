# Installs the build into a fresh prefix (cmake --install) and checks that every file of
# Quorva is in its place: the programs, the help collection, the desktop entry, the icons in
# every size and the manual page.
#   cmake -DBUILD_DIR=... -DPREFIX=... -DICON_SIZES=16;22;... [-DOPENED_LIBRARIES=a.so;b.so]
#         -P install_test.cmake
cmake_minimum_required(VERSION 3.22)

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${errors}")
endif()

set(failures "")

foreach(program quorva quorva-convert)
  execute_process(COMMAND test -f ${PREFIX}/bin/${program} -a -x ${PREFIX}/bin/${program}
                  RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    list(APPEND failures "bin/${program} is not an installed program")
  endif()
endforeach()
execute_process(COMMAND ${PREFIX}/bin/quorva-convert --version
                RESULT_VARIABLE result OUTPUT_VARIABLE version ERROR_QUIET)
if(NOT result EQUAL 0 OR NOT version MATCHES "[0-9]+\\.[0-9]+")
  list(APPEND failures "the installed quorva-convert does not run")
endif()

foreach(file share/quorva/quorva.qhc share/quorva/quorva.qch
             share/applications/quorva.desktop share/icons/hicolor/scalable/apps/quorva.svg
             share/man/man1/quorva-convert.1)
  if(NOT EXISTS ${PREFIX}/${file})
    list(APPEND failures "${file} is missing")
  endif()
endforeach()

# Each icon is a PNG of its theme size (width and height from the IHDR chunk).
foreach(size IN LISTS ICON_SIZES)
  set(icon ${PREFIX}/share/icons/hicolor/${size}x${size}/apps/quorva.png)
  if(NOT EXISTS ${icon})
    list(APPEND failures "the ${size}x${size} icon is missing")
    continue()
  endif()
  file(READ ${icon} header LIMIT 24 HEX)
  string(SUBSTRING "${header}" 0 16 signature)
  string(SUBSTRING "${header}" 32 8 width)
  string(SUBSTRING "${header}" 40 8 height)
  math(EXPR width "0x${width}")
  math(EXPR height "0x${height}")
  if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT width EQUAL size OR NOT height EQUAL size)
    list(APPEND failures "the ${size}x${size} icon is a ${width}x${height} picture")
  endif()
endforeach()

set(entry_file ${PREFIX}/share/applications/quorva.desktop)
execute_process(COMMAND desktop-file-validate ${entry_file}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0 OR NOT output STREQUAL "")
  list(APPEND failures "the desktop entry is not valid: ${output}")
endif()
if(EXISTS ${entry_file})
  file(STRINGS ${entry_file} entry)
  if(NOT "Exec=quorva" IN_LIST entry OR NOT "Icon=quorva" IN_LIST entry)
    list(APPEND failures "the desktop entry does not start quorva with its icon")
  endif()
endif()

execute_process(COMMAND groff -man -ww -z ${PREFIX}/share/man/man1/quorva-convert.1
                RESULT_VARIABLE result ERROR_VARIABLE warnings)
if(NOT result EQUAL 0 OR NOT warnings STREQUAL "")
  list(APPEND failures "the manual page has faults: ${warnings}")
endif()

# The libraries quorva-convert opens on request, where it looks for them.
foreach(library IN LISTS OPENED_LIBRARIES)
  file(GLOB found ${PREFIX}/lib*/quorva/${library})
  if(NOT found)
    list(APPEND failures "${library} is not installed beside the other libraries")
  endif()
endforeach()

if(failures)
  list(JOIN failures "\n  " text)
  message(FATAL_ERROR "Installed into ${PREFIX}, but:\n  ${text}")
endif()
message(STATUS "Every file is in place under ${PREFIX}")
