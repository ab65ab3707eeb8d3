# quorvane_add_plugin: makes one of the three plug-ins alike.
#
#   quorvane_add_plugin (<Target>
#       PRODUCT_NAME <name> PLUGIN_CODE <code> MANUFACTURER_CODE <code>
#       [DESCRIPTION <text>] [AAX_IDENTIFIER <id>] [AAX_CAPABLE]
#       CORE_SOURCES <files...>        processor, editor and look-and-feel
#       ENTRY_SOURCES <files...>)      the factory, compiled into the plug-in only
#
# The core sources go into the static library <Target>_core, which the plug-in
# and the tests link; per-product JucePlugin_* macros reach the plug-in target
# only. The plug-in links JUCE without plug-in hosting (quorvane_juce_plugins)
# and leaves out the code that it never reaches; 'cmake --install' installs it
# stripped, while the build tree keeps the symbols. AAX_CAPABLE plug-ins build
# as AAX when an AAX SDK is configured on a platform whose JUCE supports AAX,
# and as VST3 everywhere else.

set (QUORVANE_MANUFACTURER_NAME "QUORVANE")
set (QUORVANE_VST3_INSTALL_DIR "$ENV{HOME}/.vst3" CACHE PATH "Where 'cmake --install' puts the VST3 bundles")
set (QUORVANE_AAX_INSTALL_DIR "${CMAKE_INSTALL_PREFIX}/aax" CACHE PATH "Where 'cmake --install' puts the AAX bundles")

set (quorvane_aax_available FALSE)
if (QUORVANE_AAX_SDK_PATH AND (WIN32 OR APPLE))
    juce_set_aax_sdk_path ("${QUORVANE_AAX_SDK_PATH}")
    set (quorvane_aax_available TRUE)
endif()

function (quorvane_add_plugin target)
    cmake_parse_arguments (ARG "AAX_CAPABLE"
        "PRODUCT_NAME;PLUGIN_CODE;MANUFACTURER_CODE;DESCRIPTION;AAX_IDENTIFIER"
        "CORE_SOURCES;ENTRY_SOURCES" ${ARGN})

    add_library (${target}_core STATIC ${ARG_CORE_SOURCES})
    target_include_directories (${target}_core PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}")
    target_link_libraries (${target}_core
        PUBLIC quorvane_shell quorvane_juce
        PRIVATE quorvane_warnings)

    if (ARG_AAX_CAPABLE AND quorvane_aax_available)
        set (formats AAX)
    else()
        set (formats VST3)
    endif()

    juce_add_plugin (${target}
        PRODUCT_NAME "${ARG_PRODUCT_NAME}"
        VERSION "${PROJECT_VERSION}"
        COMPANY_NAME "${QUORVANE_MANUFACTURER_NAME}"
        COMPANY_WEBSITE "${QUORVANE_MAKER_WEB_HOST}"
        COMPANY_EMAIL "${QUORVANE_VENDOR_EMAIL}"
        DESCRIPTION "${ARG_DESCRIPTION}"
        PLUGIN_MANUFACTURER_CODE "${ARG_MANUFACTURER_CODE}"
        PLUGIN_CODE "${ARG_PLUGIN_CODE}"
        FORMATS ${formats}
        IS_SYNTH FALSE
        NEEDS_MIDI_INPUT FALSE
        NEEDS_MIDI_OUTPUT FALSE
        IS_MIDI_EFFECT FALSE
        EDITOR_WANTS_KEYBOARD_FOCUS FALSE
        VST3_CATEGORIES Fx EQ
        AAX_CATEGORY AAX_ePlugInCategory_EQ
        AAX_IDENTIFIER "${ARG_AAX_IDENTIFIER}"
        COPY_PLUGIN_AFTER_BUILD FALSE)

    target_sources (${target} PRIVATE ${ARG_ENTRY_SOURCES})
    target_compile_definitions (${target} PUBLIC
        "JucePlugin_PreferredChannelConfigurations={1,1},{2,2}")
    target_link_libraries (${target} PRIVATE ${target}_core quorvane_juce)

    foreach (format IN LISTS formats)
        set (binary ${target}_${format})
        set (bundle "$<GENEX_EVAL:$<TARGET_PROPERTY:${binary},JUCE_PLUGIN_ARTEFACT_FILE>>")

        if (format STREQUAL "VST3")
            set (destination "${QUORVANE_VST3_INSTALL_DIR}")
        else()
            set (destination "${QUORVANE_AAX_INSTALL_DIR}")
        endif()

        # JUCE and the project's code keep their symbols hidden, so the linker
        # may drop all that the plug-in's entry points don't reach, such as the
        # unused parts of the JUCE modules.
        if (CMAKE_SYSTEM_NAME STREQUAL "Linux")
            target_link_options (${binary} PRIVATE "LINKER:--gc-sections")
        endif()

        install (DIRECTORY "${bundle}" DESTINATION "${destination}" USE_SOURCE_PERMISSIONS)

        # The installed binary goes without its symbol table; the build tree's
        # keeps it, for debugging.
        if (CMAKE_STRIP AND CMAKE_SYSTEM_NAME STREQUAL "Linux")
            install (CODE "
                get_filename_component (bundles \"${bundle}\" DIRECTORY)
                file (RELATIVE_PATH inside \"\${bundles}\" \"$<TARGET_FILE:${binary}>\")
                execute_process (COMMAND \"${CMAKE_STRIP}\" \"\$ENV{DESTDIR}${destination}/\${inside}\"
                                 COMMAND_ERROR_IS_FATAL ANY)")
        endif()
    endforeach()
endfunction()
