#pragma once

// The Titmus print, which lives in the document layer above the instruments and is
// installed at start.

#include <QDate>
#include <QString>

class QWidget;

namespace vorkan::records {
class TR_Vis_Titmus;
}

namespace vorkan::instruments {

class StampaTitmus
{
public:
    virtual ~StampaTitmus() = default;
    // Prints the record as the window holds it; the print reports its own errors.
    virtual void Stampa(QWidget *finestra, records::TR_Vis_Titmus &record, const QString &noteVisita,
                        const QDate &data, int dipendente) = 0;
};

// Installs the implementation (the caller keeps ownership); nullptr uninstalls it.
void RegistraStampaTitmus(StampaTitmus *implementazione);
// The installed implementation, or nullptr when none is: "Stampa" is then hidden.
StampaTitmus *GetStampaTitmus();

} // namespace vorkan::instruments
