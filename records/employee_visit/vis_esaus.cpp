#include "records/employee_visit/vis_esaus.h"
