#include "records/company/stampeopzioni_elenchi.h"
