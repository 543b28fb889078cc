# cmake -DBUILD_DIR=... -DPREFIX=... -P check_install.cmake

function(fail text)
    message(FATAL_ERROR "${text}")
endfunction()

function(install_into prefix)
    execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        fail("cmake --install failed: ${out}${err}")
    endif()
endfunction()

# Starts the installed program for a few seconds without a screen and gives
# back what it wrote to the console. A program that starts well waits in its
# event loop until it is stopped.
function(run_installed program result)
    set(ENV{QT_QPA_PLATFORM} offscreen)
    execute_process(COMMAND ${program} TIMEOUT 4
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    set(${result} "${rc}|${out}${err}" PARENT_SCOPE)
endfunction()

set(bin ${PREFIX}/bin)
file(REMOVE_RECURSE ${PREFIX})
install_into(${PREFIX})

set(pictures A1-D-400.jpg A1-I-400.jpg B1-D-400.jpg B1-I-400.jpg
             A2-1-D-400.jpg A2-X-D-400.jpg A2-1-I-400.jpg A2-X-I-400.jpg
             B2-1-D-400.jpg B2-X-D-400.jpg B2-1-I-400.jpg B2-X-I-400.jpg)
foreach(file talvo talvo.sqlite)
    if(NOT EXISTS ${bin}/${file})
        fail("${bin}/${file} was not installed")
    endif()
endforeach()
foreach(picture ${pictures})
    if(NOT EXISTS ${bin}/forms/${picture})
        fail("${bin}/forms/${picture} was not installed")
    endif()
endforeach()
file(READ ${bin}/talvo.sqlite header LIMIT 15)
if(NOT header MATCHES "^SQLite format 3")
    fail("${bin}/talvo.sqlite is not an SQLite database: [${header}]")
endif()

# The installed program finds its database: it starts and waits, with no
# start-up message. Without the database it names the file it looked for.
run_installed(${bin}/talvo outcome)
if(NOT outcome MATCHES "^Process terminated due to timeout\\|" OR outcome MATCHES "Datenbank")
    fail("the installed program did not start as it should: ${outcome}")
endif()
file(RENAME ${bin}/talvo.sqlite ${bin}/talvo.sqlite.away)
run_installed(${bin}/talvo outcome)
file(RENAME ${bin}/talvo.sqlite.away ${bin}/talvo.sqlite)
if(NOT outcome MATCHES "Die Datenbank-Datei wurde nicht gefunden:.*${bin}/talvo.sqlite")
    fail("without its database the installed program said: ${outcome}")
endif()

# Without a graphical display it can open the program says so, naming the
# display, and ends before it touches any file, instead of Qt's abort: none
# set, an X display nobody serves, a Wayland socket nobody serves, both.
set(x 93)
while(EXISTS /tmp/.X11-unix/X${x} OR EXISTS /tmp/.X${x}-lock)
    math(EXPR x "${x} + 1")
endwhile()
set(runtime ${PREFIX}/runtime)
file(MAKE_DIRECTORY ${runtime})
file(CHMOD ${runtime} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(start "TALVO kann die grafische Anzeige")
set(end "Bitte das Programm in einer grafischen Sitzung starten.\n")
set(none "--unset=DISPLAY --unset=WAYLAND_DISPLAY")
set(wayland "WAYLAND_DISPLAY=wayland-93 XDG_RUNTIME_DIR=${runtime}")
set(cases
    "${none}|TALVO braucht eine grafische Anzeige und hat keine gefunden (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt). ${end}"
    "DISPLAY=:${x} --unset=WAYLAND_DISPLAY|${start} »:${x}« (DISPLAY) nicht öffnen. ${end}"
    "--unset=DISPLAY ${wayland}|${start} »wayland-93« (WAYLAND_DISPLAY) nicht öffnen. ${end}"
    "DISPLAY=:${x} ${wayland}|TALVO kann weder die grafische Anzeige »wayland-93« (WAYLAND_DISPLAY) noch »:${x}« (DISPLAY) öffnen. ${end}")
file(GLOB files_before LIST_DIRECTORIES true ${bin}/*)
file(SHA256 ${bin}/talvo.sqlite database_before)
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" case "${case}")
    list(GET case 0 settings)
    list(GET case 1 message)
    separate_arguments(settings UNIX_COMMAND "${settings}")
    execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=QT_QPA_PLATFORM ${settings} ${bin}/talvo
                    TIMEOUT 10 RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL 1 OR NOT out STREQUAL "" OR NOT err STREQUAL message)
        fail("with ${settings} the installed program ended with ${rc}: ${out}${err}")
    endif()
    file(GLOB files_after LIST_DIRECTORIES true ${bin}/*)
    file(SHA256 ${bin}/talvo.sqlite database_after)
    if(NOT files_after STREQUAL files_before OR NOT database_after STREQUAL database_before)
        fail("with ${settings} the installed program touched its folder: ${files_after}")
    endif()
endforeach()

# Where the X display opens but WAYLAND_DISPLAY names a socket nobody serves
# the program starts on X, without Qt trying the dead socket first.
find_program(XVFB_RUN xvfb-run)
find_program(XAUTH xauth)
if(XVFB_RUN AND XAUTH)
    separate_arguments(settings UNIX_COMMAND "${wayland}")
    execute_process(COMMAND ${XVFB_RUN} -a ${CMAKE_COMMAND} -E env --unset=QT_QPA_PLATFORM ${settings}
                            timeout 4 ${bin}/talvo
                    TIMEOUT 30 RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL 124 OR "${out}${err}" MATCHES "TALVO|wl_display|wayland")
        fail("on a virtual X display the installed program ended with ${rc}: ${out}${err}")
    endif()
else()
    message(STATUS "xvfb-run or xauth is not installed: the start on a served X display is not checked")
endif()
file(REMOVE_RECURSE ${runtime})

# A second install keeps the office's database and its scans.
file(WRITE ${bin}/talvo.sqlite "the office's applications")
file(WRITE ${bin}/forms/A1-D-400.jpg "the office's scan")
install_into(${PREFIX})
file(READ ${bin}/talvo.sqlite database)
file(READ ${bin}/forms/A1-D-400.jpg scan)
if(NOT database STREQUAL "the office's applications")
    fail("a second install replaced the office's database")
endif()
if(NOT scan STREQUAL "the office's scan")
    fail("a second install replaced the office's scan")
endif()
file(REMOVE_RECURSE ${PREFIX})
