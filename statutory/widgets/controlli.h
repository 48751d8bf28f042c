#pragma once

#include "records/company/classificazioni.h"

#include <QLabel>
#include <QString>
#include <QToolButton>

// The small builders of the Allegato 3B windows' controls.
namespace vorkan::statutory::controlli {

template<class T> T *Nominato(T *controllo, const char *nome)
{
    controllo->setObjectName(QString::fromLatin1(nome));
    return controllo;
}

template<class T> T *ConTesto(T *controllo, const QString &testo, const char *nome)
{
    controllo->setText(testo);
    return Nominato(controllo, nome);
}

inline QToolButton *Pulsante(const QString &testo, const char *nome, QWidget *parent)
{
    auto *b = ConTesto(new QToolButton(parent), testo, nome);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setMinimumSize(90, 40);
    return b;
}

// The note the windows of the yearly communication show under their year while the
// occupational-disease list is empty; nullptr when the list has its rows.
inline QLabel *AvvisoElencoMalattie(QWidget *parent, core::Database *db = nullptr)
{
    const QString avviso = records::AvvisoElencoMalattieProfessionaliVuoto(db);
    if (avviso.isEmpty())
        return nullptr;
    auto *nota = ConTesto(new QLabel(parent), avviso, "L_ElencoMalattieVuoto");
    nota->setWordWrap(true);
    nota->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return nota;
}

} // namespace vorkan::statutory::controlli
