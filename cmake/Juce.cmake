# Finds JUCE 8 and compiles the JUCE modules once, into two static libraries:
#
#   quorvane_juce_plugins  what the plug-ins link: no plug-in hosting
#   quorvane_juce_hosting  what the tests link: the same, with JUCE's VST3 hosting
#
# Targets link quorvane_juce, which stands for one of the two: the hosting one
# when the target being built has QUORVANE_VST3_HOSTING set, else the other. So
# the shell and the _core libraries, linked into both, compile once and every
# binary links one JUCE.
#
# JUCE comes from an installed JUCE 8 package when one is found, else from the
# source tree that scripts/fetch-juce.sh unpacks (QUORVANE_JUCE_DIR).

set (QUORVANE_JUCE_DIR "" CACHE PATH "JUCE 8 source tree (default: the one scripts/fetch-juce.sh unpacks)")

if (NOT QUORVANE_JUCE_DIR)
    find_package (JUCE 8 CONFIG QUIET)
endif()

if (NOT JUCE_FOUND)
    if (NOT QUORVANE_JUCE_DIR)
        execute_process (COMMAND "${CMAKE_CURRENT_LIST_DIR}/../scripts/fetch-juce.sh"
                         OUTPUT_VARIABLE fetched OUTPUT_STRIP_TRAILING_WHITESPACE
                         RESULT_VARIABLE fetch_result)
        if (NOT fetch_result EQUAL 0)
            message (FATAL_ERROR "Could not fetch JUCE 8: run scripts/setup.sh first")
        endif()
        set (QUORVANE_JUCE_DIR "${fetched}" CACHE PATH "JUCE 8 source tree" FORCE)
    endif()

    add_subdirectory ("${QUORVANE_JUCE_DIR}" juce EXCLUDE_FROM_ALL)
endif()

# The modules the plug-ins use. juce_audio_processors needs juce_gui_extra and
# juce_dsp needs juce_audio_formats, so those come along; the plug-ins' link
# drops the parts that they never call (see quorvane_add_plugin).
set (QUORVANE_JUCE_MODULES
     juce_core juce_events juce_data_structures juce_graphics juce_gui_basics juce_gui_extra
     juce_audio_basics juce_audio_formats juce_audio_processors juce_dsp)

# Headers, settings and flags of those modules. Both libraries and all code
# built against them share these, so every class has one layout: the hosting
# switch only declares the VST3 hosting classes and adds their code.
add_library (quorvane_juce_config INTERFACE)

target_compile_definitions (quorvane_juce_config INTERFACE
    JUCE_WEB_BROWSER=0
    JUCE_USE_CURL=0
    JUCE_USE_FLAC=0
    JUCE_USE_OGGVORBIS=0
    JUCE_DISPLAY_SPLASH_SCREEN=0
    JUCE_REPORT_APP_USAGE=0
    JUCE_VST3_CAN_REPLACE_VST2=0
    JUCE_MODAL_LOOPS_PERMITTED=0
    JUCE_SILENCE_XCODE_15_LINKER_WARNING=1)

# Every function and datum in a section of its own, so that a plug-in's link
# can leave out what it never reaches.
target_compile_options (quorvane_juce_config INTERFACE -ffunction-sections -fdata-sections)

target_link_libraries (quorvane_juce_config INTERFACE
    juce::juce_recommended_config_flags)

# Debian's JUCE decodes images with the system's libpng and libjpeg.
if (TARGET juce::pkgconfig_JUCE_IMG_LINUX_DEPS)
    target_link_libraries (quorvane_juce_config INTERFACE juce::pkgconfig_JUCE_IMG_LINUX_DEPS)
endif()

# JUCE modules are INTERFACE targets whose sources compile into every target
# that links them. Compile them here once instead: take each module's sources,
# then link the modules for their headers, flags and system libraries only.
# The hosting switch changes one file, juce_audio_processors.cpp, which each
# library compiles for itself; the other files compile once, for both.
add_library (quorvane_juce_objects OBJECT)
set (juce_processors_source "")

foreach (module IN LISTS QUORVANE_JUCE_MODULES)
    get_target_property (module_sources ${module} INTERFACE_SOURCES)
    if (module_sources)
        foreach (source IN LISTS module_sources)
            if (source MATCHES "/juce_audio_processors/juce_audio_processors\\.cpp$")
                set (juce_processors_source "${source}")
            else()
                target_sources (quorvane_juce_objects PRIVATE "${source}")
            endif()
        endforeach()
        set_target_properties (${module} PROPERTIES INTERFACE_SOURCES "")
    endif()
    target_link_libraries (quorvane_juce_config INTERFACE juce::${module})
endforeach()

if (NOT juce_processors_source)
    message (FATAL_ERROR "juce_audio_processors.cpp is not among the JUCE module sources")
endif()

target_link_libraries (quorvane_juce_objects PRIVATE quorvane_juce_config)

add_library (quorvane_juce_plugins STATIC $<TARGET_OBJECTS:quorvane_juce_objects> "${juce_processors_source}")
target_link_libraries (quorvane_juce_plugins PUBLIC quorvane_juce_config)

add_library (quorvane_juce_hosting STATIC $<TARGET_OBJECTS:quorvane_juce_objects> "${juce_processors_source}")
target_link_libraries (quorvane_juce_hosting PUBLIC quorvane_juce_config)
target_compile_definitions (quorvane_juce_hosting PUBLIC JUCE_PLUGINHOST_VST3=1)

# The choice is made by the target being built (for a static library, by
# itself), never by the libraries it links.
add_library (quorvane_juce INTERFACE)
target_link_libraries (quorvane_juce INTERFACE
    "$<IF:$<BOOL:$<TARGET_PROPERTY:QUORVANE_VST3_HOSTING>>,quorvane_juce_hosting,quorvane_juce_plugins>")

# Warnings as errors for the project's own code only.
add_library (quorvane_warnings INTERFACE)
target_link_libraries (quorvane_warnings INTERFACE juce::juce_recommended_warning_flags)
target_compile_options (quorvane_warnings INTERFACE -Werror)
