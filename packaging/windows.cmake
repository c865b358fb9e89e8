# SPDX-License-Identifier: GPL-3.0-or-later
# A Windows install is one folder that runs on a machine with nothing else installed: the
# programs, the Qt libraries and the plugin they load, the compiler's runtime, and the licences.

if(TARGET Project1)
    foreach(module Core Gui Widgets)
        install(FILES $<TARGET_FILE:Qt6::${module}> DESTINATION ${CMAKE_INSTALL_BINDIR})
    endforeach()
    # The platform plugin is the only one the window needs: it replaces Qt's default style
    # with its own Fusion-based one at start (a style plugin beside it would be loaded for
    # nothing), and its icon is compiled in, not read by an image format plugin. Qt looks for
    # the plugin in the folder "platforms" beside the program.
    install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION ${CMAKE_INSTALL_BINDIR}/platforms)
endif()

if(MINGW AND TARGET Project1)
    # The Qt libraries link the shared MinGW runtime, so it goes beside them (szinkod
    # links it statically and runs without it).
    include(${PROJECT_SOURCE_DIR}/cmake/MinGWRuntime.cmake)
    install(FILES ${MINGW_RUNTIME_DLLS} DESTINATION ${CMAKE_INSTALL_BINDIR})
elseif(MSVC)
    set(CMAKE_INSTALL_SYSTEM_RUNTIME_DESTINATION ${CMAKE_INSTALL_BINDIR})
    include(InstallRequiredSystemLibraries)
endif()

# The folder is meant to be copied elsewhere as it is, so the licences travel in it: the
# program's, and the copyright file with the bundled font's.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_BINDIR} RENAME LICENSE.txt)
install(FILES ${PACKAGE_COPYRIGHT} DESTINATION ${CMAKE_INSTALL_BINDIR} RENAME COPYRIGHT.txt)

if(TARGET Project1)
    # Qt's own texts (a box's context menu) in the session's language. Qt looks for them in
    # "translations" beside its libraries when no qt.conf says otherwise. The .qm files do not
    # depend on the platform: the build machine's copy of the same Qt release serves where
    # the Qt for Windows has none. qtbase_hu.qm holds all of Qt's texts (it loads no others).
    find_file(QT_HUNGARIAN_TRANSLATION qtbase_hu.qm
        PATHS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_TRANSLATIONS} ${QT_HOST_PATH}/share/qt6/translations
        NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
    if(QT_HUNGARIAN_TRANSLATION)
        install(FILES ${QT_HUNGARIAN_TRANSLATION} DESTINATION ${CMAKE_INSTALL_BINDIR}/translations)
    else()
        message(WARNING "qtbase_hu.qm not found (Debian: qt6-translations-l10n): Qt's texts stay English on Windows")
    endif()
endif()

# The release: a setup program (NSIS, made with makensis, which Debian's nsis has) and a zip
# of the same folder. Only the Windows packaging sets CPack up here; the Debian package's
# staging (the /usr prefix, stripping) has no place in it.
set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_PACKAGE_NAME ${APP_COMMAND})
set(CPACK_PACKAGE_VENDOR ${WINDOWS_PUBLISHER})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "resistor colour code reader, in a window and at a terminal")
set(CPACK_PACKAGE_FILE_NAME ${APP_COMMAND}-${PROJECT_VERSION}-win64)
# One folder and one uninstall entry across versions, so that a newer setup replaces the
# older install.
set(CPACK_PACKAGE_INSTALL_DIRECTORY ${APP_COMMAND})
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY ${APP_COMMAND})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)

# A 64-bit setup: a 32-bit one does not start without WoW64. The target goes in as a
# command of the script (CPACK_NSIS_EXECUTABLE_PRE_ARGUMENTS re-splits -X arguments).
set(CPACK_NSIS_DEFINES "Target amd64-unicode\n  !include FileFunc.nsh")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
# Also the Start-menu folder: one name across versions.
set(CPACK_NSIS_PACKAGE_NAME ${APP_COMMAND})
set(CPACK_NSIS_DISPLAY_NAME ${APP_COMMAND})
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/app/icons/resistor.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/app/icons/resistor.ico)
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
# The install page offers to put bin, where szinkod.exe is, on PATH; /PATH=ALL does it in a
# silent install. The uninstaller takes it off again.
set(CPACK_NSIS_MODIFY_PATH ON)
if(TARGET Project1)
    # The Start-menu entry is named after the window's title; "Apps & features" shows the
    # program's icon.
    set(CPACK_PACKAGE_EXECUTABLES ${APP_COMMAND} "${APP_TITLE}")
    set(CPACK_NSIS_INSTALLED_ICON_NAME "bin\\\\${APP_COMMAND}.exe")
else()
    set(CPACK_NSIS_INSTALLED_ICON_NAME "bin\\\\szinkod.exe")
endif()
set(uninstall_key "Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\${CPACK_PACKAGE_INSTALL_REGISTRY_KEY}")
set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS "
  \\\${GetParameters} $R0
  ClearErrors
  \\\${GetOptions} $R0 '/PATH=' $R1
  IfErrors pathOptionDone
  StrCmp $R1 'ALL' 0 pathOptionDone
    StrCpy $DO_NOT_ADD_TO_PATH 0
    StrCpy $ADD_TO_PATH_ALL_USERS 1
    StrCpy $ADD_TO_PATH_CURRENT_USER 0
    WriteRegStr SHCTX '${uninstall_key}' 'DoNotAddToPath' '0'
    WriteRegStr SHCTX '${uninstall_key}' 'AddToPathAllUsers' '1'
    WriteRegStr SHCTX '${uninstall_key}' 'AddToPathCurrentUser' '0'
  pathOptionDone:
")
# The template removes the product's key under the publisher's but not the publisher's own.
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS "
  DeleteRegKey SHCTX 'Software\\\\${CPACK_PACKAGE_VENDOR}\\\\${CPACK_PACKAGE_INSTALL_REGISTRY_KEY}'
  DeleteRegKey /ifempty SHCTX 'Software\\\\${CPACK_PACKAGE_VENDOR}'
")
include(CPack)
