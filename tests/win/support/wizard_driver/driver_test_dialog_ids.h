// Numbers of the driver's test dialog: two pages numbered like the
// runtime's wizard pages, so the driver is tried on the same kind of ids.
#pragma once

#define kPageOne 100
#define kPageTwo 101

#define kTitleText 1020
#define kKoreanText 1021
#define kTypedText 1022
#define kStateText 1023
#define kRetryCount 1024
#define kFolderEdit 1000
#define kReadOnlyEdit 1019
#define kTickBox 1035
#define kDisabledButton 1072
#define kHiddenButton 1001
#define kRetryButton 1010
#define kNextButton 1018
#define kCancelButton 1003
#define kOkButton 1034
