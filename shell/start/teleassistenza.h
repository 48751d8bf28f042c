#pragma once

#include <QString>

namespace vorkan::shell {

// The remote-assistance program: the element Teleassistenza of Impostazioni.xml, empty
// when not set.
QString GetProgrammaTeleassistenza();
// "Teleassistenza": starts that program through the launcher; a program missing or not
// started gives "Errore nell'apertura del file: " and its path.
void AvviaTeleassistenza();

} // namespace vorkan::shell
