#pragma once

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

} // namespace vorkan::statutory::controlli
