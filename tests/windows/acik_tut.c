/* acik_tut DOSYA: holds DOSYA open the way a document viewer does (others may
   read it; nobody may write, rename over or delete it) until its standard input
   ends. Prints "acik" once the file is open. For the engine's tests under Wine. */
#include <windows.h>

#include <stdio.h>

int wmain(int argc, wchar_t** argv)
{
    if (argc != 2)
        return 2;
    HANDLE h = CreateFileW(argv[1], GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
    if (h == INVALID_HANDLE_VALUE)
        return 1;
    printf("acik\n");
    fflush(stdout);
    char c;
    while (fread(&c, 1, 1, stdin) == 1) {
    }
    CloseHandle(h);
    return 0;
}
