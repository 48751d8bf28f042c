#pragma once

#include <QString>
#include <QToolButton>

// The report windows' controls, named as the tests and the layout checks find them.
namespace vorkan::reports {

template<class T> T *Nominato(T *controllo, const char *nome)
{
    controllo->setObjectName(QString::fromLatin1(nome));
    return controllo;
}

// A text-only command button of at least 90 x altezza.
inline QToolButton *Pulsante(const QString &testo, const char *nome, QWidget *parent, int altezza = 40)
{
    auto *b = Nominato(new QToolButton(parent), nome);
    b->setText(testo);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setMinimumSize(90, altezza);
    return b;
}

} // namespace vorkan::reports
