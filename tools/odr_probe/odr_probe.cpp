// The program exists for its link alone (see CMakeLists.txt): every library is in it whole.
int main() { return 0; }
