# Finds JUCE 8 and compiles the JUCE modules that every target uses once, into
# the static library quorvane_juce.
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

# JUCE modules are INTERFACE targets whose sources compile into every target
# that links them. Compile them here once instead: move each module's sources
# into quorvane_juce, then link the modules publicly for their headers, flags
# and system libraries only.
set (QUORVANE_JUCE_MODULES
     juce_core juce_events juce_data_structures juce_graphics juce_gui_basics juce_gui_extra
     juce_audio_basics juce_audio_formats juce_audio_processors juce_dsp)

add_library (quorvane_juce STATIC)

foreach (module IN LISTS QUORVANE_JUCE_MODULES)
    get_target_property (module_sources ${module} INTERFACE_SOURCES)
    if (module_sources)
        target_sources (quorvane_juce PRIVATE ${module_sources})
        set_target_properties (${module} PROPERTIES INTERFACE_SOURCES "")
    endif()
    target_link_libraries (quorvane_juce PUBLIC juce::${module})
endforeach()

target_compile_definitions (quorvane_juce PUBLIC
    JUCE_WEB_BROWSER=0
    JUCE_USE_CURL=0
    JUCE_USE_FLAC=0
    JUCE_USE_OGGVORBIS=0
    JUCE_DISPLAY_SPLASH_SCREEN=0
    JUCE_REPORT_APP_USAGE=0
    JUCE_VST3_CAN_REPLACE_VST2=0
    JUCE_MODAL_LOOPS_PERMITTED=0
    JUCE_PLUGINHOST_VST3=1
    JUCE_SILENCE_XCODE_15_LINKER_WARNING=1)

target_link_libraries (quorvane_juce PUBLIC
    juce::juce_recommended_config_flags)

# Debian's JUCE decodes images with the system's libpng and libjpeg.
if (TARGET juce::pkgconfig_JUCE_IMG_LINUX_DEPS)
    target_link_libraries (quorvane_juce PUBLIC juce::pkgconfig_JUCE_IMG_LINUX_DEPS)
endif()

set_target_properties (quorvane_juce PROPERTIES
    POSITION_INDEPENDENT_CODE TRUE
    VISIBILITY_INLINES_HIDDEN TRUE
    C_VISIBILITY_PRESET hidden
    CXX_VISIBILITY_PRESET hidden)

# Warnings as errors for the project's own code only.
add_library (quorvane_warnings INTERFACE)
target_link_libraries (quorvane_warnings INTERFACE juce::juce_recommended_warning_flags)
target_compile_options (quorvane_warnings INTERFACE -Werror)
