#pragma once

#include "statutory/widgets/f_previstaxml.h"

class QSplitter;
class QTableWidget;
class QToolButton;

namespace vorkan::statutory {

// "Prevista XML Inail": the communication file beside a grid of the first production
// unit's header and counters (the rows of righeprevistaxml.h), whose counters can be
// corrected and written back into the same file.
class TF_PrevistaXML2 : public TF_PrevistaXML
{
    Q_OBJECT
public:
    explicit TF_PrevistaXML2(QWidget *parent = nullptr);

    // The file shown and saved.
    QString NomeFileXML;

    // Shows the file and fills the grid; false (shown) when it is missing or not a
    // communication file.
    bool ApriFileXML(const QString &file) override;
    // Writes rows 6 to 203 into the first unit of the file read again, then shows it as
    // written. False (shown) with an empty counter, nothing written then, or a failure.
    bool SalvaModifiche();

    void FormResize();
    void AdattaLarghezzeColonne();

protected:
    void resizeEvent(QResizeEvent *evento) override;

private:
    // The highlight of a counter above 0, and of the disease rows.
    void Colora(int riga);

    QSplitter *Splitter1;
    QWidget *Panel1;
    QTableWidget *ASG_Dati;
    QToolButton *SB_SalvaModifiche;
};

// Opens the window maximised and modal on the file, unless the file cannot be shown.
void ApriPrevistaXMLInail(const QString &file, QWidget *parent = nullptr);

} // namespace vorkan::statutory
