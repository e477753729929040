; The installer of Ломеран for 64-bit Windows. cmake/WindowsPackage.cmake lays out the
; program's folder and runs makensis with:
;   VERSION  the program's version
;   ICON     the program's icon file
;   FILES    the folder of installed_files.nsh and removed_files.nsh, which name every
;            file of the program's folder, so that the uninstaller removes what the
;            installer put there and nothing else
;   OUTFILE  the installer to write
; It installs for all users into «Program Files\Ломеран», or for the current user only
; into the user's own programs folder, as the user chooses (silently, /S, for all users
; when it may, else for the user; /AllUsers or /CurrentUser choose, /D=folder moves it).
; It speaks Russian or English, as the user picks on its first page; the system's language
; is the one picked at first, Russian unless it is English, as the program itself decides.
; /LANG=1049 or /LANG=1033 picks it without asking, for a silent run.
Unicode true
; The program is 64-bit, and the installer is too: a 32-bit one would see the 32-bit
; «Program Files (x86)» and registry view.
Target amd64-unicode
SetCompressor /SOLID lzma

; The folder keeps one name in both languages, so that either finds the other's.
!define PRODUCT "Ломеран"
; The key under which «Установка и удаление программ» lists the program.
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Lomeran"
!define UNINSTALLER "uninstall.exe"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "${PRODUCT}"
; A new version goes where the last one is, for whom it was installed.
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "UninstallString"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!include MultiUser.nsh
!include MUI2.nsh
!include FileFunc.nsh

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
; The program chooses its language from the system's, as when started from the menu.
!define MUI_FINISHPAGE_RUN "$INSTDIR\Korvel.exe"
; The language picked is kept with the program's entry, for the uninstaller and the next update.
!define MUI_LANGDLL_REGISTRY_ROOT SHCTX
!define MUI_LANGDLL_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MUI_LANGDLL_REGISTRY_VALUENAME "InstallerLanguage"
; Asked every time, the last one picked first; both listed whatever the system's code page.
!define MUI_LANGDLL_ALWAYSSHOW
!define MUI_LANGDLL_ALLLANGUAGES
!define MUI_LANGDLL_WINDOWTITLE "Ломеран · Lomeran"
!define MUI_LANGDLL_INFO "Выберите язык. · Please select a language."

!insertmacro MUI_PAGE_WELCOME
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; Russian first: a system in neither language gets it, as the program gives it.
!insertmacro MUI_LANGUAGE "Russian"
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_RESERVEFILE_LANGDLL

; The program's name, the publisher and the message of a refusal, in either language.
LangString ProductName ${LANG_RUSSIAN} "Ломеран"
LangString ProductName ${LANG_ENGLISH} "Lomeran"
LangString Publisher ${LANG_RUSSIAN} "команда проекта «Ломеран»"
LangString Publisher ${LANG_ENGLISH} "Lomeran project team"
LangString Setup ${LANG_RUSSIAN} "Установка программы Ломеран"
LangString Setup ${LANG_ENGLISH} "Lomeran Setup"
LangString RefusedInstall ${LANG_RUSSIAN} "Программа «Ломеран» сейчас открыта. Закройте ее и запустите установку снова."
LangString RefusedInstall ${LANG_ENGLISH} "Lomeran is running. Close it and start the installation again."
LangString RefusedUninstall ${LANG_RUSSIAN} "Программа «Ломеран» сейчас открыта. Закройте ее и запустите удаление снова."
LangString RefusedUninstall ${LANG_ENGLISH} "Lomeran is running. Close it and start the removal again."

Name "$(ProductName)"
OutFile "${OUTFILE}"
BrandingText "$(ProductName) ${VERSION}"
VIProductVersion "${VERSION}.0.0"
!macro VERSION_KEYS lang product setup publisher
VIAddVersionKey /LANG=${lang} "ProductName" "${product}"
VIAddVersionKey /LANG=${lang} "FileDescription" "${setup}"
VIAddVersionKey /LANG=${lang} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${lang} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${lang} "CompanyName" "${publisher}"
VIAddVersionKey /LANG=${lang} "LegalCopyright" "© 2026 ${publisher}"
!macroend
!insertmacro VERSION_KEYS ${LANG_RUSSIAN} "Ломеран" "Установка программы Ломеран" "команда проекта «Ломеран»"
!insertmacro VERSION_KEYS ${LANG_ENGLISH} "Lomeran" "Lomeran Setup" "Lomeran project team"

; The names the Start menu's shortcut may have, whichever language installed it.
!define SHORTCUT_RU "$SMPROGRAMS\Ломеран.lnk"
!define SHORTCUT_EN "$SMPROGRAMS\Lomeran.lnk"

Function .onInit
  ; The choice of users sets the folder; a folder named with /D stays.
  StrCpy $0 $INSTDIR
  !insertmacro MULTIUSER_INIT
  StrCmp $0 "" +2
  StrCpy $INSTDIR $0
  ; /LANG= picks the language; else the user does, offered the last one or the system's.
  ${GetParameters} $1
  ClearErrors
  ${GetOptions} $1 "/LANG=" $2
  IfErrors ask
  StrCpy $LANGUAGE $2
  Return
ask:
  !insertmacro MUI_LANGDLL_DISPLAY
FunctionEnd

; Windows lets no one write the file of a program that runs, so an installer or an
; uninstaller that went on would stop half-way, or report success and leave Korvel.exe
; and its folder behind. Either refuses with a message (the answer of a silent run is
; OK) and ends.
!macro REFUSE_WHILE_RUNNING un message
Function ${un}RefuseWhileRunning
  IfFileExists "$INSTDIR\Korvel.exe" 0 done
  ClearErrors
  FileOpen $0 "$INSTDIR\Korvel.exe" a
  IfErrors 0 close
  MessageBox MB_ICONSTOP|MB_OK "${message}" /SD IDOK
  Abort
close:
  FileClose $0
done:
FunctionEnd
!macroend
!insertmacro REFUSE_WHILE_RUNNING "" "$(RefusedInstall)"
!insertmacro REFUSE_WHILE_RUNNING "un." "$(RefusedUninstall)"

Function un.onInit
  !insertmacro MULTIUSER_UNINIT
  !insertmacro MUI_UNGETLANGUAGE
  Call un.RefuseWhileRunning
FunctionEnd

Section
  ; The folder is known once its page is left.
  Call RefuseWhileRunning
  !include "${FILES}/installed_files.nsh"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\${UNINSTALLER}"
  ; SetShellVarContext, set by the choice of users, makes these the common or the user's own.
  ; An update in the other language leaves one shortcut, in its own.
  Delete "${SHORTCUT_RU}"
  Delete "${SHORTCUT_EN}"
  CreateShortcut "$SMPROGRAMS\$(ProductName).lnk" "$INSTDIR\Korvel.exe" "" "$INSTDIR\Korvel.exe" 0

  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "$(ProductName)"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "$(Publisher)"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Korvel.exe,0"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}" /$MultiUser.InstallMode'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /$MultiUser.InstallMode /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "Uninstall"
  Delete "${SHORTCUT_RU}"
  Delete "${SHORTCUT_EN}"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
  !include "${FILES}/removed_files.nsh"
  Delete "$INSTDIR\${UNINSTALLER}"
  ; The folder goes last, when nothing of the user's own is left in it.
  RMDir "$INSTDIR"
SectionEnd
