; The per-user installer: no administrator rights, a Start-menu shortcut, an
; uninstaller and an entry in Add/Remove Programs. Built by makeinstaller.sh,
; which defines VERSION, SIZEKB, OUTFILE, ICON, LICENSE and the generated
; FILES (the staged files), CHECKS (one Unclaimed per file an install leaves)
; and MANIFESTFILE (the list of exactly those files and their folders).
;
; The install folder is Tessarin's own: a folder that holds other files gets
; a Tessarin subfolder instead, and no file the installer did not put there
; is replaced or deleted. The manifest, installed with the files, is what the
; uninstaller removes, and what the next version's installer removes before
; it installs its own files, so an upgrade leaves nothing of the old one.
Unicode true
Target amd64-unicode ; a 64-bit stub, so it also runs where only 64-bit Wine is
SetCompressor /SOLID lzma
ManifestDPIAware true

!include "MUI2.nsh"
!include "LogicLib.nsh"

!define APP "Tessarin"
!define PUBLISHER "The Tessarin developers"
!define UNINSTKEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tessarin"
!define MANIFEST "tessarin-files.txt" ; as makeinstaller.sh names it

Name "${APP}"
OutFile "${OUTFILE}"
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\Programs\Tessarin"
InstallDirRegKey HKCU "${UNINSTKEY}" "InstallLocation"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=0 "ProductName" "${APP}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileDescription" "${APP} ${VERSION} setup"
VIAddVersionKey /LANG=0 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=0 "LegalCopyright" "MIT License, ${PUBLISHER}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\tessarin.exe"
!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE DirectoryLeave
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English" ; the first is the fallback
!insertmacro MUI_LANGUAGE "SimpChinese"

LangString MovedToSubfolder ${LANG_ENGLISH} \
    "The folder you chose already holds other files. ${APP} gets a folder of its own inside it:$\r$\n$\r$\n$INSTDIR"
LangString MovedToSubfolder ${LANG_SIMPCHINESE} \
    "所选文件夹中已有其他文件。${APP} 将安装到其中自己的文件夹：$\r$\n$\r$\n$INSTDIR"
LangString FolderTaken ${LANG_ENGLISH} \
    "$INSTDIR already holds other files. Choose an empty folder for ${APP}."
LangString FolderTaken ${LANG_SIMPCHINESE} \
    "$INSTDIR 中已有其他文件。请为 ${APP} 选择一个空文件夹。"
LangString FileTaken ${LANG_ENGLISH} \
    "$INSTDIR already holds $R8, which ${APP} did not install. Nothing was changed; choose another folder."
LangString FileTaken ${LANG_SIMPCHINESE} \
    "$INSTDIR 中已有 $R8，它不是 ${APP} 安装的。没有做任何更改；请选择另一个文件夹。"

; What $INSTDIR holds, in $R9: "fresh" (nothing), "ours" (a manifest),
; "earlier" (a version from before the manifest, registered there) or
; "other" (files of something else).
Function Classify
    ${If} ${FileExists} "$INSTDIR\${MANIFEST}"
        StrCpy $R9 ours
        Return
    ${EndIf}
    ReadRegStr $0 HKCU "${UNINSTKEY}" "InstallLocation"
    ${If} $0 == $INSTDIR
    ${AndIf} ${FileExists} "$INSTDIR\tessarin.exe"
    ${AndIf} ${FileExists} "$INSTDIR\uninstall.exe"
        StrCpy $R9 earlier
        Return
    ${EndIf}
    StrCpy $R9 fresh
    FindFirst $0 $1 "$INSTDIR\*" ; $1 is empty once there is no more
    ${DoWhile} $1 != ""
        ${If} $1 != "."
        ${AndIf} $1 != ".."
            StrCpy $R9 other
            ${Break}
        ${EndIf}
        FindNext $0 $1
    ${Loop}
    FindClose $0
FunctionEnd

; A folder of its own: one that holds other files gives way to its Tessarin
; subfolder (once).
Function ChooseFolder
    Call Classify
    ${If} $R9 == other
        StrCpy $INSTDIR "$INSTDIR\${APP}"
        Call Classify
    ${EndIf}
FunctionEnd

; The folder page: a change of folder is shown before the install goes on.
Function DirectoryLeave
    StrCpy $R7 $INSTDIR
    Call ChooseFolder
    ${If} $R9 == other
        MessageBox MB_OK|MB_ICONSTOP "$(FolderTaken)"
        StrCpy $INSTDIR $R7
        Abort
    ${EndIf}
    ${If} $INSTDIR != $R7
        FindWindow $0 "#32770" "" $HWNDPARENT
        GetDlgItem $0 $0 1019 ; the folder's text field
        SendMessage $0 ${WM_SETTEXT} 0 "STR:$INSTDIR"
        MessageBox MB_OK|MB_ICONINFORMATION "$(MovedToSubfolder)"
        Abort
    ${EndIf}
FunctionEnd

!macro Refuse TEXT
    MessageBox MB_OK|MB_ICONSTOP "${TEXT}" /SD IDOK
    SetErrorLevel 2
    Quit
!macroend

; For the installer and the uninstaller alike (the latter's names start "un.").
!macro ManifestFunctions UN
; The next entry of the manifest open as $R1, in $R3 without its line break;
; $R4 is 1, or 0 at its end (a test of the error flag clears it).
Function ${UN}ReadEntry
    StrCpy $R4 0
    ClearErrors
    FileRead $R1 $R3
    ${IfNot} ${Errors}
        StrCpy $R4 1
        ${Do}
            StrCpy $R4 $R3 1 -1
            ${If} $R4 != "$\r"
            ${AndIf} $R4 != "$\n"
                ${Break}
            ${EndIf}
            StrCpy $R3 $R3 -1
        ${Loop}
    ${EndIf}
FunctionEnd

; Whether the entry $R3 names a place inside the install folder: no drive,
; no root, no "..", in $R4 (1 or 0). The manifest is only a file in a folder
; the user may write; nothing outside the folder is ever removed through it.
Function ${UN}InsideEntry
    StrCpy $R4 0
    StrCpy $R5 $R3 1
    ${If} $R3 == ""
    ${OrIf} $R5 == "\"
    ${OrIf} $R5 == "."
        Return
    ${EndIf}
    StrLen $R6 $R3
    ${For} $R5 0 $R6
        StrCpy $R2 $R3 1 $R5
        ${If} $R2 == ":"
        ${OrIf} $R2 == "/"
            Return
        ${EndIf}
        StrCpy $R2 $R3 2 $R5
        ${If} $R2 == ".."
            Return
        ${EndIf}
    ${Next}
    StrCpy $R4 1
FunctionEnd

; Removes what the manifest in $INSTDIR lists (folders only when empty),
; then the manifest itself.
Function ${UN}RemoveListed
    ClearErrors
    FileOpen $R1 "$INSTDIR\${MANIFEST}" r
    ${If} ${Errors}
        Return
    ${EndIf}
    ${Do}
        Call ${UN}ReadEntry
        ${If} $R4 == 0
            ${Break}
        ${EndIf}
        Call ${UN}InsideEntry
        ${If} $R4 == 1
        ${AndIf} $R3 != "${MANIFEST}"
            StrCpy $R5 $R3 1 -1
            ${If} $R5 == "\"
                StrCpy $R3 $R3 -1
                RMDir "$INSTDIR\$R3"
            ${Else}
                Delete "$INSTDIR\$R3"
            ${EndIf}
        ${EndIf}
    ${Loop}
    FileClose $R1
    Delete "$INSTDIR\${MANIFEST}"
FunctionEnd
!macroend
!insertmacro ManifestFunctions ""
!insertmacro ManifestFunctions "un."

; Whether the manifest in $INSTDIR lists the name in $R8, in $R4 (1 or 0).
Function Listed
    StrCpy $R4 0
    ClearErrors
    FileOpen $R1 "$INSTDIR\${MANIFEST}" r
    ${If} ${Errors}
        Return
    ${EndIf}
    ${Do}
        Call ReadEntry
        ${If} $R4 == 0 ; not listed
            ${Break}
        ${EndIf}
        ${If} $R3 == $R8 ; as Windows compares names: case aside
            StrCpy $R4 1
            ${Break}
        ${EndIf}
    ${Loop}
    FileClose $R1
FunctionEnd

; Refuses, before anything is changed, to replace a file the installer did
; not put there.
!macro Unclaimed NAME
    ${If} ${FileExists} "$INSTDIR\${NAME}"
        StrCpy $R8 "${NAME}"
        Call Listed
        ${If} $R4 != 1
            !insertmacro Refuse "$(FileTaken)"
        ${EndIf}
    ${EndIf}
!macroend

Section
    Call ChooseFolder ; again: a silent install has no folder page
    ${If} $R9 == other
        !insertmacro Refuse "$(FolderTaken)"
    ${EndIf}
    ${If} $R9 == earlier
        ; A version from before the manifest: its own uninstaller removes
        ; exactly what it installed, waited for in place.
        ExecWait '"$INSTDIR\uninstall.exe" /S _?=$INSTDIR'
        Delete "$INSTDIR\uninstall.exe"
    ${EndIf}
    !include "${CHECKS}"
    Call RemoveListed ; the previous version's files, if any
    !include "${FILES}"
    SetOutPath "$INSTDIR"
    File "/oname=${MANIFEST}" "${MANIFESTFILE}"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "$SMPROGRAMS\${APP}.lnk" "$INSTDIR\tessarin.exe" "" "$INSTDIR\tessarin.exe" 0
    WriteRegStr HKCU "${UNINSTKEY}" "DisplayName" "${APP}"
    WriteRegStr HKCU "${UNINSTKEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTKEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKCU "${UNINSTKEY}" "DisplayIcon" "$INSTDIR\tessarin.exe,0"
    WriteRegStr HKCU "${UNINSTKEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTKEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTKEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTKEY}" "EstimatedSize" ${SIZEKB}
    WriteRegDWORD HKCU "${UNINSTKEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTKEY}" "NoRepair" 1
SectionEnd

; Removes exactly what the manifest lists, so the folder keeps anything else
; it holds (and stays, then).
Section "Uninstall"
    Delete "$SMPROGRAMS\${APP}.lnk"
    Call un.RemoveListed
    RMDir "$INSTDIR"
    DeleteRegKey HKCU "${UNINSTKEY}"
SectionEnd
