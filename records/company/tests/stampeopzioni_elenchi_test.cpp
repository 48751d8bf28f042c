#include "records/company/stampeopzioni_elenchi.h"

#include <gtest/gtest.h>
