#pragma once

#include "main/schedalista.h"

class QPushButton;

namespace vorkan::main {

// The companies' tab: the company list with its record, print, export and import commands, run
// over the selection the window keeps.
class SchedaAziende final : public SchedaLista
{
    Q_OBJECT
public:
    SchedaAziende(ContestoSchede &contesto, services::DelegatoGriglia::ColoreCella colore, QWidget *parent);

    // Refused to users who are neither administrators, doctors nor secretaries; the company opened
    // under its lock (on its documents page with documenti) unless it went to the portable copy.
    // Its row is read again after.
    void Modifica(bool documenti);
    // Refused on the slave and to non-administrators; asked first; refused again when the settings
    // keep companies with departments.
    void Cancella();
    // "Stampa V.": the company's medical visits over a period. "Stampa": the catalogue print of a
    // company chosen, handed to the window's print request.
    void StampaVeloce();
    void Stampa();
    // "Esp. Azi.": the selected company, without the departments of dismissed staff, to
    // "<code>_<name>.xml" on the Desktop.
    void EsportaXml();
    // "Imp. Azi." (exchange document): one of the Desktop taken in with new keys; the list reloaded.
    void ImportaXml();
    // "Esporta Azi.": every company, one ";" line each, to a Windows-1252 CSV on the Desktop.
    void EsportaElenco();
    // "Esporta Vis.": the visits of a period in 27 columns, the companies of the health body
    // "Vernaqua" only under IsClienteQuarzi alone; journalled once the period is chosen.
    void EsportaVisite();
    // "Melcora": the invoice lines of a period of the companies of the health body "MELCORA",
    // written from row 2 of a copy of "TRACCIATO FATTURE 626.xls" on the Desktop, their total
    // below; the copy is then opened.
    void Melcora();
    // "Imp. Azi." (spreadsheet): the bulk import of companies, refused on the portable copy or the
    // slave, ending with its log; the list is reloaded in every case.
    void Importa();
    // "Alleg. 3B": the single company's or the multiple Allegato 3B (refused on the portable copy),
    // from a menu below the button.
    void Allegato3B();

    // The buttons of the practices' variants, once the login has read the switches.
    void MostraComandiInstallazione();
    // The commands that need an office interface follow whether it is installed.
    void AggiornaComandiSenzaUfficio();
    // The current row read again; a company gone takes its row away.
    void RiscriviRiga();

private:
    ContestoSchede &m_contesto;
    QPushButton *m_esportaDocumenti = nullptr;
    QPushButton *m_esportaXml = nullptr;
    QPushButton *m_esportaElenco = nullptr;
    QPushButton *m_cruscotto = nullptr;
    QPushButton *m_esportaVisite = nullptr;
    QPushButton *m_importaXml = nullptr;
    QPushButton *m_melcora = nullptr;
    QPushButton *m_allegato3B = nullptr;
};

} // namespace vorkan::main
