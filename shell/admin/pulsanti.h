#pragma once

#include <QPushButton>
#include <QString>

namespace vorkan::shell {

// A command button of these windows, found by tests through its object name.
inline QPushButton *PulsanteComando(QWidget *padre, const QString &testo, const char *nome)
{
    auto *b = new QPushButton(testo, padre);
    b->setObjectName(QString::fromLatin1(nome));
    return b;
}

} // namespace vorkan::shell
