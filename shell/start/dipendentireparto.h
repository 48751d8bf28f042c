#pragma once

namespace vorkan::shell {

// Gives the company records' department writer the employees it nests: those of the
// department and company, each written with his history, risks, programme, vaccinations
// and visits, without attached files. The program installs it at start.
void InstallaScritturaDipendentiReparto();

} // namespace vorkan::shell
