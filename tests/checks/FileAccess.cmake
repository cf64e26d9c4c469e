# Fails when code outside the platform layer opens a file itself instead of
# through the platform's regular-file reader and atomic writer: those are
# what keep a FIFO or a folder from hanging a reader and a write from
# leaving a torn file.
#   cmake -DSOURCE_DIR=<folder> -P FileAccess.cmake
cmake_minimum_required(VERSION 3.16)

if(NOT SOURCE_DIR)
    message(FATAL_ERROR "SOURCE_DIR is not set")
endif()

# Downloads stream into a new file of their own (QSaveFile without a
# direct-write fallback), which is atomic as it is.
set(allowed "core/update/WebCopy.cpp")

set(patterns
    "QFile[ \t]+[A-Za-z_][A-Za-z0-9_]*[ \t]*[({;]"
    "QFile[ \t]*[({]"
    "QSaveFile"
    "QTemporaryFile"
    "QImageReader"
    "QSettings"
    "std::[io]?fstream"
    "[^A-Za-z0-9_]fopen[ \t]*\\("
    "::open[ \t]*\\("
    "::creat[ \t]*\\("
)

file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*.cpp" "${SOURCE_DIR}/*.h")
set(found "")
foreach(source IN LISTS sources)
    if(source MATCHES "(^|/)platform/" OR source IN_LIST allowed)
        continue()
    endif()
    file(STRINGS "${SOURCE_DIR}/${source}" lines)
    set(number 0)
    foreach(line IN LISTS lines)
        math(EXPR number "${number} + 1")
        string(REGEX REPLACE "//.*$" "" code "${line}")
        foreach(pattern IN LISTS patterns)
            if(code MATCHES "${pattern}")
                string(STRIP "${line}" shown)
                string(APPEND found "  ${source}:${number}: ${shown}\n")
                break()
            endif()
        endforeach()
    endforeach()
endforeach()

if(found)
    message(FATAL_ERROR "Files opened outside the platform layer; read them with RegularFile and write them "
                        "with AtomicFile (platform/):\n${found}")
endif()
message(STATUS "No file is opened outside the platform layer")
