#pragma once

namespace vorkan::app {

// Hands the layers' implementations to the code below them that calls up (the message,
// progress and password dialogs, the office, e-mail, scanner, health-card and portal
// services, the exam modules and the employee hooks of the department records), once
// before the program runs. The main window calls the windows it opens directly.
void InstallaComponenti();

} // namespace vorkan::app
