; The Windows installer: installs Zentavo for the current user (no administrator rights), adds
; a Start menu shortcut, and registers an uninstaller in "Apps and features" that removes exactly
; what was installed. Built by the windows-packages target of the Windows build:
;   makensis -DVERSION=1.0.0 -DSTAGE=folder -DFILES=list.nsh -DICON=icon.ico -DOUTFILE=setup.exe
; STAGE holds the installed folder; FILES is made from it: the Delete and RMDir lines that undo
; it, so the uninstaller never removes anything it did not put there.

; A 64-bit installer for a 64-bit program: it runs wherever the program can.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Zentavo"

Name "Zentavo ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Zentavo"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "Zentavo ${VERSION}"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1033 "ProductName" "Zentavo"
VIAddVersionKey /LANG=1033 "FileDescription" "Zentavo ${VERSION} setup"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "CompanyName" "The Zentavo developers"
VIAddVersionKey /LANG=1033 "LegalCopyright" "Copyright (C) 2026 The Zentavo developers"

!include "MUI2.nsh"
!include "FileFunc.nsh"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\zentavo.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Start Zentavo"

!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

Section "Zentavo"
  SetOutPath "$INSTDIR"
  File /r "${STAGE}/*"
  WriteUninstaller "$INSTDIR\Uninstall.exe"
  CreateShortcut "$SMPROGRAMS\Zentavo.lnk" "$INSTDIR\zentavo.exe" "" "$INSTDIR\zentavo.exe" 0

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Zentavo"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\zentavo.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "The Zentavo developers"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  IntFmt $0 "0x%08X" $0
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" "$0"
SectionEnd

Section "Uninstall"
  !include "${FILES}"
  Delete "$INSTDIR\Uninstall.exe"
  ; Only an empty folder goes: anything a user put there stays.
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\Zentavo.lnk"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
