#include "records/employee_visit/vis_infortuni.h"
