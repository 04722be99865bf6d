/*
 * Passes the arguments on and returns the result as exit code.
 */
#include "app/start_up.h"

int main(int argc, char** argv)
{
    return tolvenar::app::qirn_main(argc, argv);
}
