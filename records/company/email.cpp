#include "records/company/email.h"
