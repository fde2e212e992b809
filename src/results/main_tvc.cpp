// TVC, until the results program is built: takes the hand-off and gives it back to TVR.
#include "siblings/placeholder_program.h"

int main(int argc, char** argv) { return talvora::RunPlaceholderProgramMain(argc, argv, "TVC"); }
