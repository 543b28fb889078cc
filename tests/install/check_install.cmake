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

# Without a graphical display the program says so and ends, instead of
# Qt's abort.
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
                        ${bin}/talvo
                TIMEOUT 10 RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 1 OR NOT err MATCHES "TALVO braucht eine grafische Anzeige")
    fail("without a display the installed program ended with ${rc}: ${out}${err}")
endif()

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
