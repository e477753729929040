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
Unicode true
; The program is 64-bit, and the installer is too: a 32-bit one would see the 32-bit
; «Program Files (x86)» and registry view.
Target amd64-unicode
SetCompressor /SOLID lzma

!define PRODUCT "Ломеран"
!define PUBLISHER "команда проекта «Ломеран»"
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

Name "${PRODUCT}"
OutFile "${OUTFILE}"
BrandingText "${PRODUCT} ${VERSION}"
VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=1049 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1049 "FileDescription" "Установка программы ${PRODUCT}"
VIAddVersionKey /LANG=1049 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1049 "LegalCopyright" "© 2026 ${PUBLISHER}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\Korvel.exe"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Russian"

Function .onInit
  ; The choice of users sets the folder; a folder named with /D stays.
  StrCpy $0 $INSTDIR
  !insertmacro MULTIUSER_INIT
  StrCmp $0 "" +2
  StrCpy $INSTDIR $0
FunctionEnd

; Windows lets no one write the file of a program that runs, so an installer or an
; uninstaller that went on would stop half-way, or report success and leave Korvel.exe
; and its folder behind. Either refuses with a message (the answer of a silent run is
; OK) and ends.
!macro REFUSE_WHILE_RUNNING un action
Function ${un}RefuseWhileRunning
  IfFileExists "$INSTDIR\Korvel.exe" 0 done
  ClearErrors
  FileOpen $0 "$INSTDIR\Korvel.exe" a
  IfErrors 0 close
  MessageBox MB_ICONSTOP|MB_OK "Программа «${PRODUCT}» сейчас открыта. Закройте ее и запустите ${action} снова." /SD IDOK
  Abort
close:
  FileClose $0
done:
FunctionEnd
!macroend
!insertmacro REFUSE_WHILE_RUNNING "" "установку"
!insertmacro REFUSE_WHILE_RUNNING "un." "удаление"

Function un.onInit
  !insertmacro MULTIUSER_UNINIT
  Call un.RefuseWhileRunning
FunctionEnd

Section
  ; The folder is known once its page is left.
  Call RefuseWhileRunning
  !include "${FILES}/installed_files.nsh"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\${UNINSTALLER}"
  ; SetShellVarContext, set by the choice of users, makes these the common or the user's own.
  CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\Korvel.exe" "" "$INSTDIR\Korvel.exe" 0

  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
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
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
  !include "${FILES}/removed_files.nsh"
  Delete "$INSTDIR\${UNINSTALLER}"
  ; The folder goes last, when nothing of the user's own is left in it.
  RMDir "$INSTDIR"
SectionEnd
