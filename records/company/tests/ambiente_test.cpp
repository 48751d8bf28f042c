// The file services' test environment: the config, data, cache and temporary folders
// of the whole run point into one temporary folder, so that the company loader's
// timing log and the installation settings never touch the user's own folders.
#include "core/files/tests/ambientefile.cpp"
