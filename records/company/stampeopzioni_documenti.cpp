#include "records/company/stampeopzioni_documenti.h"
