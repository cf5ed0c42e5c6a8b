/*
 * Starts the application and returns its result as the process's exit status.
 */
#include "app/Application.hpp"

int main()
{
    return RunApplication();
}
