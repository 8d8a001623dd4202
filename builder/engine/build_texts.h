// The texts of a build: message box captions, the messages of every check
// of the validation and of the passes, the progress status lines, and the
// head, headings, lines, words and totals of the build report. One table, so a text is found and
// changed in one place; "%s" and "%d" stand where the code puts a value.
#pragma once

namespace cg {

// The setting pages' tab names, by page index.
inline constexpr const char* kPageTabNames[] = {
    "일반", "창", "정보", "단축 아이콘", "기타 화일", "레지스트리", "INI 화일", "실행", "제거"};

// Captions.
inline constexpr char kBuildCaption[] = "설치화일 만들기";
inline constexpr char kShortcutCaption[] = "단축 아이콘 추가/수정";

inline constexpr char kTextNoTemporaryFiles[] =
    "임시화일을 만들 수 없습니다.\n\n설치화일 만들기를 중단합니다.";

// General page.
inline constexpr char kTextOfferTitle[] =
    "타이틀을 지정하지 않았습니다.\n\n타이틀을 '%s'로 하시겠습니까?";
inline constexpr char kTextNoSourceFolder[] = "소스 폴더를 지정하지 않았습니다.";
inline constexpr char kTextSourceFolderNotFound[] = "소스 폴더를 찾을 수 없습니다.";
inline constexpr char kTextRegistryFolderMalformed[] =
    "지정하신 기본 설치 폴더가 형식에 맞지않습니다.";
inline constexpr char kTextRegistryFolderBadRoot[] =
    "지정하신 기본 설치 폴더의 루트 키는 유효한 루트 키가 아닙니다.";
inline constexpr char kTextRegistryFolderNoSubkey[] =
    "기본 설치 폴더의 서브 키를 지정하지 않았습니다.";
inline constexpr char kTextOfferFallbackFolder[] =
    "보조 설치 폴더를 지정하지 않았습니다.\n\n보조 설치 폴더를 '%s'로 하시겠습니까?";
inline constexpr char kTextFallbackFolderRemote[] =
    "보조 설치 폴더를 원격 컴퓨터로 지정하셨습니다.\n\n원격 컴퓨터로는 설치할 수 없습니다.";
inline constexpr char kTextFallbackFolderAbsolute[] =
    "보조 설치 폴더를 절대경로로 지정하셨습니다. 보조 설치 폴더를 지정하실 때 가능하면 폴더 "
    "예약어나 상대경로를 사용하시는 것이 좋습니다.\n\n설치화일 만들기를 계속하시겠습니까?";
inline constexpr char kTextOfferInstallFolder[] =
    "기본 설치 폴더를 지정하지 않았습니다.\n\n기본 설치 폴더를 '%s'로 하시겠습니까?";
inline constexpr char kTextInstallFolderRemote[] =
    "기본 설치 폴더를 원격 컴퓨터로 지정하셨습니다.\n\n원격 컴퓨터로는 설치할 수 없습니다.";
inline constexpr char kTextInstallFolderAbsolute[] =
    "기본 설치 폴더를 절대경로로 지정하셨습니다. 기본 설치 폴더를 지정하실 때 가능하면 폴더 "
    "예약어나 상대경로를 사용하시는 것이 좋습니다.\n\n설치화일 만들기를 계속하시겠습니까?";
inline constexpr char kTextOfferOutputFolder[] =
    "설치화일이 만들어질 폴더를 지정하지 않았습니다.\n\n'%s' 에 설치화일을 만드시겠습니까?";
inline constexpr char kTextOutputFolderInsideSource[] =
    "설치화일을 소스 폴더 또는 그 서브 폴더에 만들 수 없습니다.";
inline constexpr char kTextOutputFolderNotAbsolute[] =
    "설치화일이 만들어질 폴더는 절대경로로 지정되어야 합니다.";
// Both: the drive, such as A:.
inline constexpr char kTextOutputDriveRemovable[] =
    "설치화일이 만들어질 '%s' 드라이브는 리무버블 드라이브입니다. 가능하면 설치화일은 리무버블 "
    "드라이브에 만들지 않는 것이 좋습니다.\n\n'%s' 드라이브에 설치화일을 만드시겠습니까?";
inline constexpr char kTextOfferCreateOutputFolder[] =
    "설치화일이 만들어질 '%s' 폴더를 찾을 수 없습니다.\n\n이 폴더를 지금 만드시겠습니까?";
inline constexpr char kTextOutputFolderNotCreated[] =
    "'%s' 폴더를 만들 수 없습니다.\n\n설치화일 만들기를 중단합니다.";
inline constexpr char kTextOfferFileName[] =
    "설치화일의 이름을 지정하지 않았습니다.\n\n설치화일의 이름을 '%s'로 하시겠습니까?";
inline constexpr char kTextNoVolumeSize[] = "설치화일의 볼륨 크기를 지정하지 않았습니다.";
inline constexpr char kTextBadVolumeSize[] =
    "설치화일의 볼륨 크기를 잘못 지정했거나, 너무 작은 값을 지정했습니다.";

// Window page.
inline constexpr char kTextWizardBitmapNotFound[] =
    "위자드 창 비트맵 화일로 지정하신 화일을 찾을 수 없습니다.";
inline constexpr char kTextWizardBitmapBad[] =
    "위자드 창 비트맵 화일로 지정하신 화일은 올바른 비트맵 화일이 아니거나 읽는 중 오류가 "
    "발생했습니다.";

// Info page.
inline constexpr char kTextNoLicenseFile[] = "라이센스 정보화일을 지정하지 않았습니다.";
inline constexpr char kTextLicenseFileNotFound[] = "라이센스 정보화일을 찾을 수 없습니다.";
inline constexpr char kTextNoPreInfoFile[] = "설치 전 보일 정보화일을 지정하지 않았습니다.";
inline constexpr char kTextPreInfoFileNotFound[] = "설치 전 보일 정보화일을 찾을 수 없습니다.";
inline constexpr char kTextNoPostInfoFile[] = "설치 완료 후 보일 정보화일을 지정하지 않았습니다.";
inline constexpr char kTextPostInfoFileNotFound[] =
    "설치 완료 후 보일 정보화일을 찾을 수 없습니다.";
inline constexpr char kTextPostInfoFileNotInstalled[] =
    "설치 완료 후 보일 정보화일을 설치할 화일 중에서는 찾을 수 없습니다.\n\n설치 완료 후 보일 "
    "정보화일은 설치할 화일 중에 있어야 합니다.";

// Shortcuts page.
inline constexpr char kTextShortcutTargetNotFound[] =
    "단축 아이콘의 대상 화일 중 찾을 수 없는 화일이 있습니다.";
inline constexpr char kTextShortcutTargetNotInstalled[] =
    "단축 아이콘의 대상 화일 중 설치할 화일에서는 찾을 수 없는 화일이 있습니다.\n\n설치할 화일 "
    "중에 없는 화일은 단축 아이콘의 대상 화일로 지정할 수 없습니다.";
inline constexpr char kTextShortcutLocationWithoutWord[] =
    "설치할 단축 아이콘 중 설치될 위치를 폴더 예약어로 지정하지 않은 것이 있습니다.\n\n단축 "
    "아이콘의 설치 위치는 반드시 폴더 예약어로 시작되어야 합니다.";
inline constexpr char kTextOfferShortcutGroup[] =
    "프로그램그룹에 설치될 단축 아이콘이 있으나 프로그램그룹의 이름을 지정하지 "
    "않았습니다.\n\n프로그램그룹의 이름을 '%s'로 하시겠습니까?";
inline constexpr char kTextShortcutIconNotFound[] =
    "단축 아이콘의 아이콘 화일 중 찾을 수 없는 화일이 있습니다.";
inline constexpr char kTextShortcutIconNotInstalled[] =
    "단축 아이콘의 아이콘 화일 중 설치할 화일에서는 찾을 수 없는 화일이 있습니다.\n\n설치할 "
    "화일 중에 없는 화일은 단축 아이콘의 아이콘 화일로 지정할 수 없습니다.";

// Other files page.
inline constexpr char kTextOtherFileNotFound[] = "기타 화일 중 찾을 수 없는 화일이 있습니다.";
inline constexpr char kTextOtherFileNoServerExport[] =
    "설치시 타겟 시스템에 Server로 등록하도록 지정하신 기타 화일 중 'DllRegisterServer' 함수를 "
    "Export 하지 않는 화일이 있습니다.\n\n'DllRegisterServer' 함수를 Export 하지 않는 화일은 "
    "설치시 타겟 시스템에 Server로 등록할 수 없습니다.";

// A list record that would be longer than setup reads it, once its paths
// are the install-time ones: the most bytes its fields may hold together.
inline constexpr char kTextShortcutRecordTooLong[] =
    "설치할 단축 아이콘 중 너무 긴 것이 있습니다.\n\n단축 아이콘의 이름, 대상 화일, 위치, 작업 "
    "폴더, 아이콘 화일과 명령행 인수는 설치될 때의 경로로 바꾼 뒤 모두 합해 %d 바이트를 넘을 수 "
    "없습니다.";
inline constexpr char kTextOtherFileRecordTooLong[] =
    "기타 화일 중 설치될 경로가 너무 긴 것이 있습니다.\n\n기타 화일이 설치될 폴더와 화일 이름을 "
    "합한 경로는 %d 바이트를 넘을 수 없습니다.";
inline constexpr char kTextIniRecordTooLong[] =
    "INI 화일에 기록할 값 중 너무 긴 것이 있습니다.\n\nINI 화일의 경로(설치될 때의 경로), 섹션, "
    "키와 값은 모두 합해 %d 바이트를 넘을 수 없습니다.";

// Run page.
inline constexpr char kTextNoInstallerProgram[] = "사용자 설치프로그램을 지정하지 않았습니다.";
inline constexpr char kTextInstallerProgramNotFound[] =
    "사용자 설치프로그램으로 지정하신 화일을 찾을 수 없습니다.";
inline constexpr char kTextInstallerProgramNotInstalled[] =
    "사용자 설치프로그램으로 지정하신 화일을 설치할 화일 중에서는 찾을 수 없습니다.\n\n설치할 "
    "화일 중에 없는 화일은 사용자 설치프로그램으로 지정할 수 없으며, 만약 타겟 시스템에 있는 "
    "화일을 사용자 설치프로그램으로 지정하시려면 폴더 예약어를 사용하세요.";
inline constexpr char kTextNoRunAppProgram[] =
    "설치 완료 후 실행할 프로그램을 지정하지 않았습니다.";
inline constexpr char kTextRunAppProgramNotFound[] =
    "설치 완료 후 실행할 프로그램으로 지정하신 화일을 찾을 수 없습니다.";
inline constexpr char kTextRunAppProgramNotInstalled[] =
    "설치 완료 후 실행할 프로그램으로 지정하신 화일을 설치할 화일 중에서는 찾을 수 "
    "없습니다.\n\n설치할 화일 중에 없는 화일은 설치 완료 후 실행할 프로그램으로 지정할 수 "
    "없으며, 만약 타겟 시스템에 있는 화일을 설치 완료 후 실행할 프로그램으로 지정하시려면 폴더 "
    "예약어를 사용하세요.";

// Uninstall page.
inline constexpr char kTextOfferControlPanelName[] =
    "제어판의 '프로그램 추가/제거' 항목에 등록할 이름을 지정하지 않았습니다.\n\n이름을 '%s'로 "
    "하시겠습니까?";
inline constexpr char kTextUninstallShortcutNeedsGroup[] =
    "제거 단축 아이콘을 프로그램그룹에 추가하기 위해서는 프로그램그룹을 만드셔야 합니다.";
inline constexpr char kTextOfferUninstallGroup[] =
    "제거 단축 아이콘이 설치될 프로그램그룹의 이름을 지정하지 않았습니다.\n\n프로그램그룹의 "
    "이름을 '%s'로 하시겠습니까?";
inline constexpr char kTextOfferUninstallShortcutName[] =
    "제거 단축 아이콘의 이름을 지정하지 않았습니다.\n\n이름을 '%s'로 하시겠습니까?";
inline constexpr char kTextNoUninstallMethod[] =
    "제거기능을 사용하기 위해서는 하나 이상의 제거방법을 선택하셔야 합니다.";
inline constexpr char kTextNoUninstallProgram[] = "사용자 제거프로그램을 지정하지 않았습니다.";
inline constexpr char kTextUninstallProgramNotFound[] =
    "사용자 제거프로그램으로 지정하신 화일을 찾을 수 없습니다.";
inline constexpr char kTextUninstallProgramNotInstalled[] =
    "사용자 제거프로그램으로 지정하신 화일을 설치할 화일 중에서는 찾을 수 없습니다.\n\n설치할 "
    "화일 중에 없는 화일은 사용자 제거프로그램으로 지정할 수 없으며, 만약 타겟 시스템에 있는 "
    "화일을 사용자 제거프로그램으로 지정하시려면 폴더 예약어를 사용하세요.";

// The previous outputs: the setup file's or volume's path.
inline constexpr char kTextOfferOverwriteSetup[] =
    "'%s' 화일이 이미 있습니다.\n\n새로 만들어질 화일을 이 화일에 겹쳐쓰시겠습니까?";
inline constexpr char kTextOutputNotRenewed[] =
    "'%s' 를 갱신할 수 없습니다.\n\n설치화일 만들기를 중단합니다.";

// The scan and compression passes. A failure's message ends with
// kTextBuildStops; "%s %s의" is a path and kWordFile or kWordFolder.
inline constexpr char kTextBuildStops[] = "\n\n설치화일 만들기를 중단합니다.";
inline constexpr char kWordFile[] = "화일";
inline constexpr char kWordFolder[] = "폴더";
inline constexpr char kTextNamesDifferInCase[] =
    "'%s' 와 '%s' 는 대소문자만 다른 이름이므로, Windows에서는 한 폴더에 함께 있을 수 없습니다.";
inline constexpr char kTextNameWithoutCodePageForm[] =
    "'%s' %s의 이름에는 코드 페이지 949로 나타낼 수 없는 글자가 있습니다.";
inline constexpr char kTextNameWithBadCharacter[] =
    "'%s' %s의 이름에는 Windows에서 쓸 수 없는 글자가 있습니다.";
inline constexpr char kTextNameEndsInDotOrBlank[] =
    "'%s' %s의 이름은 점이나 빈칸으로 끝나므로 Windows에서 쓸 수 없습니다.";
inline constexpr char kTextNameIsDevice[] =
    "'%s' %s의 이름은 Windows의 장치 이름이므로 쓸 수 없습니다.";
inline constexpr char kTextNeitherFileNorFolder[] =
    "'%s' 는 화일이나 폴더가 아니므로(FIFO, 소켓 또는 장치) 설치화일에 넣을 수 없습니다.";
inline constexpr char kTextBrokenLink[] =
    "'%s' 링크가 가리키는 곳이 없거나 링크가 끝없이 이어집니다.";
inline constexpr char kTextFolderUnreadable[] = "'%s' 폴더의 내용을 읽을 수 없습니다.";
// The folder, then the folder above it that it is.
inline constexpr char kTextFolderLoop[] =
    "'%s' 폴더는 자신을 담고 있는 '%s' 폴더와 같은 폴더입니다(폴더의 고리).";
// The path, then the longest path allowed.
inline constexpr char kTextEmptyFolderPathTooLong[] =
    "'%s' 폴더의 경로가 너무 깁니다. 소스 폴더 안의 빈 폴더의 경로는 %d 바이트를 넘을 수 "
    "없습니다.";
inline constexpr char kTextFilePathTooLong[] =
    "'%s' 화일의 경로가 너무 깁니다. 소스 폴더 안의 경로는 %d 바이트를 넘을 수 없습니다.";
inline constexpr char kTextFileUnreadable[] = "'%s' 화일을 읽을 수 없습니다.";
inline constexpr char kTextFileTooLarge[] =
    "'%s' 화일은 4GB 이상이므로 설치화일에 넣을 수 없습니다.";
inline constexpr char kTextFilesTooLarge[] =
    "설치할 화일의 크기가 모두 2GB 이상이므로 설치화일을 만들 수 없습니다.";
inline constexpr char kTextFileNotFound[] = "'%s' 화일을 찾을 수 없습니다.";
inline constexpr char kTextNotAFile[] =
    "'%s' 는 화일이 아니므로(FIFO, 소켓 또는 장치) 설치화일에 넣을 수 없습니다.";
inline constexpr char kTextFolderNotFile[] = "'%s' 는 화일이 아니고 폴더입니다.";
inline constexpr char kTextOpenFailed[] = "'%s' 화일을 열수 없습니다.";
inline constexpr char kTextReadFailed[] = "'%s' 화일을 읽는 중 오류가 발생했습니다.";
inline constexpr char kTextFileChanged[] = "'%s' 화일이 설치화일을 만드는 동안 바뀌었습니다.";
inline constexpr char kTextCompressFailed[] = "'%s' 화일을 압축하는 중 오류가 발생했습니다.";
inline constexpr char kTextWriteFailed[] = "'%s' 화일을 쓰는 중 오류가 발생했습니다.";
inline constexpr char kTextWizardBitmapCompressFailed[] =
    "위자드 창 비트맵 화일을 압축하는 중 오류가 발생했습니다.";
inline constexpr char kTextTooManyVolumes[] =
    "설치화일의 볼륨이 255개를 넘습니다. 설치화일의 볼륨 크기를 더 크게 지정하세요.";
// The bytes the first volume needs.
inline constexpr char kTextVolumeTooSmall[] =
    "설치화일의 볼륨 크기를 %lu 바이트 이상으로 지정하세요.";

// Writing the package and putting it in place: the setup file's path.
inline constexpr char kTextOutputBusy[] =
    "'%s' 화일은 지금 다른 설치화일 만들기가 만들고 있습니다.";
inline constexpr char kTextFileNotReplaced[] = "'%s' 화일을 갱신할 수 없습니다.";
inline constexpr char kTextBuildFailed[] = "설치화일을 만드는 중 오류가 발생했습니다.";
inline constexpr char kTextFinishFailed[] = "설치화일 만들기를 마무리하는 중 오류가 발생했습니다.";
// The report's path.
inline constexpr char kTextReportNotReplaced[] =
    "'%s' 화일을 갱신할 수 없습니다.\n\nReport화일을 만들 수 없습니다.";

// Signing the finished setup file with osslsigncode.
inline constexpr char kTextSignToolMissing[] =
    "설치화일에 서명하려면 osslsigncode 프로그램이 있어야 하지만, PATH에서 찾을 수 없습니다.";
// A file named for signing: the certificate, the key or the passphrase file.
inline constexpr char kTextSignFileMissing[] = "서명에 쓸 '%s' 화일을 찾을 수 없습니다.";
// The setup file's path, then osslsigncode's own words.
inline constexpr char kTextSignFailed[] = "'%s' 화일에 서명할 수 없습니다.\n\nosslsigncode: %s";
// What stands after "osslsigncode:" when the program said nothing: it
// could not be started, it ended with this status, or it ended well but
// wrote no signed file.
inline constexpr char kTextSignToolNotStarted[] = "프로그램을 실행할 수 없습니다.";
inline constexpr char kTextSignToolStatus[] = "오류로 끝났습니다 (종료 코드 %d).";
inline constexpr char kTextSignToolNoOutput[] = "서명한 화일을 만들지 않았습니다.";
// The setup file's path: what signing gave is not this package with its
// signature at the end.
inline constexpr char kTextSignedFileBad[] =
    "'%s' 화일에 서명한 결과가 올바른 설치화일이 아닙니다. 서명이 설치화일의 끝에 있지 않거나 "
    "설치화일의 앞부분이 바뀌었습니다.";

// Asked when the author stops a running build.
inline constexpr char kTextAskStop[] = "설치화일 만들기를 중단하시겠습니까?";
// The test run of a finished setup file.
inline constexpr char kTestRunCaption[] = "설치화일 테스트";
inline constexpr char kTextTestRunFailed[] = "설치화일을 실행하는 중 오류가 발생했습니다.";

// The last line of a build on a terminal, after kBuildCaption and ": ".
inline constexpr char kTextStopped[] = "중단했습니다.";
// A build that failed without a message of its own (a folder that could
// not be listed ends the window's build silently).
inline constexpr char kTextNothingBuilt[] = "설치할 화일을 찾거나 읽을 수 없습니다.";

// The progress dialog's status line; "%s" is the drive (A:) or the folder's
// last name.
inline constexpr char kStatusPreparing[] = "준비 중입니다...";
inline constexpr char kStatusInstallInfo[] = "설치 정보화일을 압축하는 중입니다...";
inline constexpr char kStatusWizardBitmap[] = "위자드 창 비트맵 화일을 압축하는 중입니다...";
inline constexpr char kStatusInfoTexts[] = "정보화일을 압축하는 중입니다...";
inline constexpr char kStatusSourceDrive[] = "'%s' 드라이브의 내용을 압축하는 중입니다...";
inline constexpr char kStatusSourceFolder[] = "'%s' 폴더의 내용을 압축하는 중입니다...";
inline constexpr char kStatusOtherFiles[] = "기타 화일을 압축하는 중입니다...";
inline constexpr char kStatusFinishing[] = "설치화일 만들기를 마무리 합니다...";
inline constexpr char kStatusSigning[] = "설치화일에 서명하는 중입니다...";
inline constexpr char kStatusBuilt[] = "설치화일 만들기를 완료했습니다.";

// Default values offered.
inline constexpr char kDefaultOutputFolderName[] = "Release";
inline constexpr char kDefaultUninstallShortcutKorean[] = "제거";
inline constexpr char kDefaultUninstallShortcutEnglish[] = "Uninstall";

// Report: its head (after 27 and 55 blanks) with the local time of the
// build, and the totals after a line of dashes.
inline constexpr char kReportTitle[] = "Cargomaker Report화일\n\n";
inline constexpr char kLabelReportTime[] = "작성: %4d-%d-%d/%d:%02d:%02d\n\n";
inline constexpr char kLabelSourceCount[] = "총 소스화일의 수  : %s\n";
inline constexpr char kLabelSourceBytes[] = "총 소스화일의 크기: %s 바이트\n\n";
inline constexpr char kLabelVolumeCount[] = "총 설치화일의 수  : %lu\n";
// Without a line end: the report ends with it.
inline constexpr char kLabelPackageSize[] = "총 설치화일의 크기: %s 바이트";
inline constexpr char kLabelPackageSizeFullVolumes[] = "총 설치화일의 크기: %s 바이트 (%lu * %s)";
inline constexpr char kLabelPackageSizeLastVolume[] =
    "총 설치화일의 크기: %s 바이트 (%lu * %s + %s)";
// Switches.
inline constexpr char kWordYes[] = "예";
inline constexpr char kWordNo[] = "아니오";

// Report: the heading of each page's part, by page index.
inline constexpr const char* kReportHeadings[] = {
    "[일반]\n",         "\n[창]\n",  "\n[정보]\n", "\n[단축 아이콘]\n", "\n[기타 화일]\n",
    "\n[레지스트리]\n", "\n[INI]\n", "\n[실행]\n", "\n[제거]\n"};

// Report lines of the settings.
inline constexpr char kLabelTitle[] = "타이틀: %s\n";
inline constexpr char kLabelSourceFolder[] = "소스 폴더: %s\n";
inline constexpr char kLabelInstallFolder[] = "기본 설치 폴더: %s\n";
inline constexpr char kLabelForceInstallFolder[] = "기본 설치 폴더로만 설치 가능: %s\n";
inline constexpr char kLabelOutputFolder[] = "설치화일이 만들어진 폴더: %s\n";
inline constexpr char kLabelFileName[] = "설치화일의 이름: %s\n";
inline constexpr char kLabelLanguage[] = "설치화일의 언어: %s\n";
inline constexpr char kLabelVolumeSize[] = "설치화일의 볼륨 크기: %s\n";
inline constexpr char kLabelConfirmOverwrite[] =
    "설치시 화일이 이미 있으면 겹쳐쓸지 물어보기: %s\n";
inline constexpr char kLabelNeedRestart[] = "설치 완료 후 시스템 재시작 필요함: %s\n";
inline constexpr char kLabelWizardBitmap[] = "위자드 창 비트맵: %s\n";
inline constexpr char kLabelWizardStamp[] = "제작자: %s\n";
inline constexpr char kLabelHeader[] = "배경창 머리글: %s\n";
inline constexpr char kLabelHeaderFont[] = "배경창 머리글 Log폰트: %s\n";
inline constexpr char kLabelShadow[] = "배경창 머리글 그림자: %s\n";
inline constexpr char kLabelFooter[] = "배경창 꼬리글: %s\n";
inline constexpr char kLabelFooterFont[] = "배경창 꼬리글 Log폰트: %s\n";
inline constexpr char kLabelBackgroundColor1[] = "배경창 색 1: %s\n";
inline constexpr char kLabelBackgroundColor2[] = "배경창 색 2: %s\n";
inline constexpr char kLabelLicenseFile[] = "라이센스 정보화일: %s\n";
inline constexpr char kLabelPreInfoFile[] = "설치 전 보일 정보화일: %s\n";
inline constexpr char kLabelPostInfoFile[] = "설치 완료 후 보일 정보화일: %s\n";
inline constexpr char kLabelAllowCancelPostInfo[] = "설치 완료 후 정보화일 보기 선택가능: %s\n";
inline constexpr char kLabelProgramGroupName[] = "프로그램그룹 이름: %s\n";
inline constexpr char kLabelInstallerProgram[] = "사용자 설치프로그램: %s\n";
inline constexpr char kLabelInstallerArguments[] = "사용자 설치프로그램 명령행 인수: %s\n";
inline constexpr char kLabelHideWizardWindow[] =
    "사용자 설치프로그램 실행 중 위자드 창 숨기기: %s\n";
inline constexpr char kLabelDeleteInstaller[] = "사용자 설치프로그램 실행 후 삭제: %s\n";
inline constexpr char kLabelRunAppProgram[] = "설치 완료 후 실행할 프로그램: %s\n";
inline constexpr char kLabelRunAppArguments[] = "설치 완료 후 실행할 프로그램 명령행 인수: %s\n";
inline constexpr char kLabelAllowCancelRunApp[] =
    "설치 완료 후 실행할 프로그램 실행 선택 가능: %s\n";
inline constexpr char kLabelUninstallType[] = "제거 타입: %s\n";
inline constexpr char kLabelControlPanelName[] =
    "제어판의 '프로그램 추가/제거' 항목에 등록할 이름: %s\n";
inline constexpr char kLabelUninstallShortcutName[] =
    "프로그램그룹에 추가할 제거 단축 아이콘의 이름: %s\n";
inline constexpr char kLabelUninstallProgram[] = "사용자 제거프로그램: %s\n";
inline constexpr char kLabelUninstallArguments[] = "사용자 제거프로그램 명령행 인수: %s\n";

// Report lines of the list records: the record's number, then its fields.
inline constexpr char kLabelShortcutRecord[] = "단축 아이콘%d: %s,%s,%s,%s,%s,%s\n";
inline constexpr char kLabelOtherFileRecord[] = "기타 화일%d: %s,%s,%s,%s,%s,%s,%s\n";
inline constexpr char kLabelRegistryRecord[] = "레지스트리%d: %s\\%s,%s,%s,%s,%s,%s\n";
inline constexpr char kLabelIniRecord[] = "INI%d: %s,%s,%s,%s,%s,%s\n";

// Report words.
inline constexpr char kWordDefaultWizardBitmap[] = "Cargomaker 기본 위자드 창 비트맵";
inline constexpr char kWordKorean[] = "한글";
inline constexpr char kWordEnglish[] = "영어";
// By overwrite code 0 to 3 and uninstall code 0 to 2; any other code reads
// as the first.
inline constexpr const char* kWordsOverwrite[] = {
    "겹쳐쓸지 물어보기", "설치할 화일이 신 버전이면 겹쳐쓰기", "겹쳐쓰기", "설치안함"};
inline constexpr const char* kWordsUninstall[] = {"삭제할지 물어보기", "삭제하기", "그냥 두기"};
inline constexpr char kWordShared[] = "공유 화일";
inline constexpr char kWordRegisterServer[] = "Server 등록";
inline constexpr char kWordRegisterTypeLibrary[] = "TypeLib 등록";
// By registry value type code 1 to 3; the key alone (0) has no word.
inline constexpr const char* kWordsRegistryType[] = {"", "문자열 값", "DWORD 값", "이진 값"};
inline constexpr char kWordKeepExisting[] = "설치시 이미 설정된 값이 있으면 이 값은 기록하지 않음";
inline constexpr char kWordKeepRegistryAtUninstall[] = "제거시 이 키 또는 값은 삭제하지 않음";
inline constexpr char kWordKeepIniAtUninstall[] = "제거시 이 값은 삭제하지 않음";
// By uninstall type 0 to 2; other types have no line.
inline constexpr const char* kWordsUninstallType[] = {
    "설치시 만든 폴더 안에 설치 이후에 만들어진 화일이 있으면 삭제할지 물어봄",
    "설치시 만든 모든 폴더와 폴더 안의 화일 삭제",
    "설치시 만든 폴더 안에 있는 설치 이후에 만들어진 화일은 삭제하지 않음"};

}  // namespace cg
