#pragma once

// The Titmus window that the visit window's Titmus button opens: it lives in the instrument
// layer above the visit window, which installs it at start.

#include <QDate>
#include <QString>

class QWidget;

namespace vorkan::records {
class TR_Vis_Titmus;
}

namespace vorkan::forms {

class GestioneTitmus
{
public:
    virtual ~GestioneTitmus() = default;
    // Edits the visit's Titmus record in memory (the visit's save writes it); true when the
    // window was confirmed.
    virtual bool ApriGestioneTitmus(records::TR_Vis_Titmus &record, int dipendente, const QString &noteVisita,
                                    const QDate &data, QWidget *parent) = 0;
};

// Installs the implementation (the caller keeps ownership); nullptr uninstalls it.
void RegistraGestioneTitmus(GestioneTitmus *implementazione);
// The installed implementation, or nullptr when none is: the Titmus button is then hidden
// for a Titmus exam.
GestioneTitmus *GetGestioneTitmus();

} // namespace vorkan::forms
