; Nurvela's Windows installer (NSIS 3, 64-bit, Unicode): per machine into
; Program Files, a Start-menu entry, "Nurvela ile aç" on PDF files, and an
; uninstaller that removes what was installed.
;
;   makensis -DKAYNAK=<folder> -DSURUM=<x.y.z> -DCIKTI=<setup.exe> nurvela.nsi
;
; KAYNAK holds what is installed, as it is to lie in the program's folder (the
; programs, their DLLs, Qt's plugins from windeployqt). When it holds no
; nurvela.exe (the engine alone, as scripts/windows-engine builds it) there is no
; Start-menu entry and no "Nurvela ile aç".

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin
ManifestDPIAware true

!ifndef KAYNAK
  !error "KAYNAK: the folder to install (makensis -DKAYNAK=...)"
!endif
!ifndef SURUM
  !error "SURUM: the version (makensis -DSURUM=...)"
!endif
!ifndef CIKTI
  !define CIKTI "nurvela-${SURUM}-kurulum.exe"
!endif

!define AD "Nurvela"
!define YAYINCI "Nurvela geliştiricileri"
!define KALDIRMA_ANAHTARI "Software\Microsoft\Windows\CurrentVersion\Uninstall\Nurvela"
!define PDF_KOMUTU "Software\Classes\SystemFileAssociations\.pdf\shell\NurvelaIleAc"

Name "${AD} ${SURUM}"
OutFile "${CIKTI}"
InstallDir "$PROGRAMFILES64\${AD}"
InstallDirRegKey HKLM "${KALDIRMA_ANAHTARI}" "InstallLocation"
BrandingText "${AD} ${SURUM}"

!include "MUI2.nsh"
!include "x64.nsh"
!define MUI_ABORTWARNING
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Turkish"

Function .onInit
  ${IfNot} ${RunningX64}
    MessageBox MB_ICONSTOP "Nurvela 64 bit Windows gerektirir." /SD IDOK
    Abort
  ${EndIf}
  SetRegView 64
FunctionEnd

Function un.onInit
  SetRegView 64
FunctionEnd

Section "Nurvela" BolumAna
  SectionIn RO
  SetShellVarContext all
  SetOutPath "$INSTDIR"
  File /r "${KAYNAK}\*.*"
  WriteUninstaller "$INSTDIR\kaldir.exe"

  WriteRegStr HKLM "${KALDIRMA_ANAHTARI}" "DisplayName" "${AD}"
  WriteRegStr HKLM "${KALDIRMA_ANAHTARI}" "DisplayVersion" "${SURUM}"
  WriteRegStr HKLM "${KALDIRMA_ANAHTARI}" "Publisher" "${YAYINCI}"
  WriteRegStr HKLM "${KALDIRMA_ANAHTARI}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${KALDIRMA_ANAHTARI}" "UninstallString" '"$INSTDIR\kaldir.exe"'
  WriteRegStr HKLM "${KALDIRMA_ANAHTARI}" "QuietUninstallString" '"$INSTDIR\kaldir.exe" /S'
  WriteRegDWORD HKLM "${KALDIRMA_ANAHTARI}" "NoModify" 1
  WriteRegDWORD HKLM "${KALDIRMA_ANAHTARI}" "NoRepair" 1

  IfFileExists "$INSTDIR\nurvela.exe" 0 uygulama_yok
    CreateShortCut "$SMPROGRAMS\${AD}.lnk" "$INSTDIR\nurvela.exe"
    WriteRegStr HKLM "${PDF_KOMUTU}" "" "Nurvela ile aç"
    WriteRegStr HKLM "${PDF_KOMUTU}" "Icon" '"$INSTDIR\nurvela.exe",0'
    WriteRegStr HKLM "${PDF_KOMUTU}\command" "" '"$INSTDIR\nurvela.exe" "%1"'
  uygulama_yok:
SectionEnd

Section "Uninstall"
  SetShellVarContext all
  Delete "$SMPROGRAMS\${AD}.lnk"
  DeleteRegKey HKLM "${PDF_KOMUTU}"
  DeleteRegKey HKLM "${KALDIRMA_ANAHTARI}"
  ; The program's folder holds only what the installer put there; a folder not
  ; named for the program (another one chosen at install time) loses only the
  ; uninstaller and is removed only when empty.
  StrCpy $0 "$INSTDIR" "" -7
  StrCmp $0 "${AD}" 0 baska_klasor
    RMDir /r "$INSTDIR"
    Goto bitti
  baska_klasor:
    Delete "$INSTDIR\kaldir.exe"
    RMDir "$INSTDIR"
  bitti:
SectionEnd
