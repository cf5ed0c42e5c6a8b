// Numbers of the executable's own resources, shared by Kutermik.rc.in and the code that loads them.
#pragma once

#define IDI_KUTERMIK 107
#define IDI_KUTERMIK_SMALL 108
#define IDD_ENTER_NAME 131
