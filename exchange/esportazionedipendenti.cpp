/*
 * Builds the employee workbook row by row: headers first, then one line for each employee, joined
 * from his own record, his history as of today and, when a period is given, one visit. Values are
 * placed by position alone, so the headers, the row builders and the date column indexes must
 * change together. Errors are gathered in one text while the work goes on, so that a single bad
 * row does not lose the rest; only a workbook that cannot be created stops the export at once.
 */
#include "exchange/esportazionedipendenti.h"

#include "core/base/avanzamento.h"
#include "core/base/conversioni.h"
#include "core/base/orologio.h"
#include "core/codes/tipitabella.h"
#include "documents/output/office/excel.h"
#include "records/company/dipstorico.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/vis_sottorecord.h"
#include "records/employee_visit/visita.h"

#include <algorithm>
#include <array>

namespace vorkan::exchange {

using namespace records;

namespace {

// An invalid date, such as one never entered, gives an empty cell.
QString DataFoglio(const QDate &data) { return data.isValid() ? data.toString(u"dd/MM/yyyy"_qs) : QString(); }

// U to AA of the visit.
QStringList ColonneVisita(TR_Visita &visita)
{
    // A visit without a risk list, or a line without its risk, adds nothing. The names are sorted
    // so that the cell does not depend on the order in which they were stored: "VIBRAZIONI" and
    // "RUMORE" give "RUMORE, VIBRAZIONI".
    QStringList rischi;
    if (TRL_Vis_Rischio *lista = visita.GetRischi())
        for (int i = 0; i < lista->Conta(); ++i)
            if (core::TR_RischioDipendente *rischio = lista->Elemento(i)->GetRischio())
                rischi.append(rischio->GetDESCRIZ());
    std::sort(rischi.begin(), rischi.end());
    // Seven values, in the order of the last seven headers; RigaDipendente must have filled the
    // first twenty columns for them to land under U to AA.
    return {visita.GetMansione()->GetDESCRIZ(),
            DataFoglio(visita.GetDAT_VIS()),
            visita.GetScadenza()->GetDESCRIZ(),
            DataFoglio(visita.GetDAT_SCAD()),
            visita.GetIdoneita()->GetDESCRIZ(),
            visita.GetNOT_IDO_NEW(),
            rischi.join(u", "_qs)};
}

// The newest medical visit dated in the period, or nullptr.
TR_Visita *VisitaDelPeriodo(TR_Dipendente &dipendente, const PeriodoVisite &periodo)
{
    // The first match is returned, so getting the newest visit depends on the list being ordered
    // from the newest back. For a period from 1 January to 31 December, a visit on 31 December is
    // accepted, while a later one or one that is not medical is passed over and the search goes
    // on.
    TRL_Visita *visite = dipendente.GetVisite(true);
    for (int i = 0; visite && i < visite->Conta(); ++i) {
        TR_Visita *visita = visite->Elemento(i);
        const QDate data = visita->GetDAT_VIS();
        if (data >= periodo.da && data <= periodo.a && visita->IsVisitaMedica())
            return visita;
    }
    return nullptr;
}

QStringList RigaDipendente(TR_Dipendente &dipendente, TR_Dip_Storico &storico)
{
    // Twenty values in the order of headers A to T. An absent one must stay as an empty text,
    // since leaving it out would shift all those after it one column to the left. The job role is
    // looked up only when the history has a code for it.
    return {dipendente.GetCOGNOME(),
            dipendente.GetNOME(),
            core::ConvertiSessoInCodice(dipendente.GetSESSO()),
            dipendente.GetCOM_NAS(),
            dipendente.GetPRO_NAS(),
            DataFoglio(dipendente.GetDAT_NAS()),
            dipendente.GetCOD_FIS(),
            storico.GetCOM_DIP(),
            storico.GetPRO_DIP(),
            storico.GetIND_DIP(),
            storico.GetTELEFON(),
            storico.GetMED_CUR(),
            storico.GetMED_COM(),
            storico.GetMED_PRV(),
            storico.GetMED_VIA(),
            storico.GetMED_TEL(),
            DataFoglio(dipendente.GetDAT_ASS()),
            storico.GetMANSION() != 0 ? storico.GetMansione()->GetDESCRIZ() : QString(),
            dipendente.GetNAZIONALITA(),
            storico.GetEMAIL()};
}

// The date columns F, Q, V and X, formatted as text.
constexpr std::array kColonneData = {5, 16, 21, 23};

// Every value as text: the apostrophe keeps a telephone number or a leading "=" from
// being read as something else, and is not part of the cell; the date columns take their
// text as it is.
QStringList ComeTesto(const QStringList &valori)
{
    QStringList testi;
    testi.reserve(valori.size());
    for (qsizetype i = 0; i < valori.size(); ++i) {
        const QString &v = valori[i];
        // The indexes count from 0, so 5 is column F. A telephone "0612345" at index 10 becomes
        // "'0612345" and keeps its leading zero, while "03/02/1980" at index 5 goes through
        // unchanged, as does an empty value, which would otherwise become a lone apostrophe.
        const bool data = std::find(kColonneData.begin(), kColonneData.end(), i) != kColonneData.end();
        testi.append(v.isEmpty() || data ? v : u'\'' + v);
    }
    return testi;
}

// The break comes before the error, so the text can follow the heading of
// MessaggioEsportazioneDipendenti directly and its first error still starts on a new line.
void Accoda(QString &errori, const QString &errore) { errori += u"\r\n"_qs + errore; }

} // namespace

QStringList IntestazioniFoglioDipendenti(bool conVisite)
{
    QStringList intestazioni = {u"COGNOME"_qs,
                                u"NOME"_qs,
                                u"SESSO"_qs,
                                u"COMUNE NASCITA"_qs,
                                u"PROVINCIA NASCITA"_qs,
                                u"DATA NASCITA"_qs,
                                u"CODICE FISCALE"_qs,
                                u"COMUNE RESIDENZA"_qs,
                                u"PROVINCIA RESIDENZA"_qs,
                                u"INDIRIZZO"_qs,
                                u"TELEFONO"_qs,
                                u"NOME MEDICO"_qs,
                                u"COMUNE MEDICO"_qs,
                                u"PROVINCIA MEDICO"_qs,
                                u"INDIRIZZO MEDICO"_qs,
                                u"TELEFONO MEDICO"_qs,
                                u"DATA ASSUNZIONE"_qs,
                                u"MANSIONE"_qs,
                                u"NAZIONE"_qs,
                                u"EMAIL"_qs};
    if (conVisite)
        intestazioni += {u"MANSIONE (VISITA)"_qs, u"DATA ULT. VISITA"_qs, u"PERIODICITA'"_qs, u"PROS. VISITA"_qs,
                         u"IDONEITA'"_qs,         u"NOTE IDONEITA'"_qs,   u"RISCHI"_qs};
    return intestazioni;
}

QString ScriviFoglioDipendenti(const QString &file, int codiceAzienda, int codiceReparto,
                               const std::optional<PeriodoVisite> &periodo, core::Database *db)
{
    QString errori;
    // A file of that name is replaced on saving, and only by a complete new one.
    documents::TExcel excel;
    // Without a workbook there is nothing to fill or save, so this is the one early return, and
    // the destination file has not been touched. The workbook's own error text is preferred to the
    // general one when it has any.
    if (const core::Esito e = excel.CreaNuovo(); !e) {
        Accoda(errori, excel.GetErrore().isEmpty() ? e.messaggio : excel.GetErrore());
        return errori;
    }
    const QStringList intestazioni = IntestazioniFoglioDipendenti(periodo.has_value());
    if (const core::Esito e = excel.ScriviRighe(1, 1, {intestazioni}); !e)
        Accoda(errori, e.messaggio);
    // The date columns keep their text when the user edits them.
    QStringList colonneData = {u"F:F"_qs, u"Q:Q"_qs};
    // V and X exist only in the export with visits, just like their headers.
    if (periodo)
        colonneData += {u"V:V"_qs, u"X:X"_qs};
    for (const QString &colonne : colonneData)
        if (const core::Esito e = excel.ImpostaFormatoColonna(colonne, u"@"_qs); !e)
            Accoda(errori, e.messaggio);

    core::TFiltroDipendente filtro;
    filtro.SetCOD_AZI(codiceAzienda);
    filtro.SetCOD_REP(codiceReparto);
    TRL_Dipendente dipendenti(db);
    std::vector<std::unique_ptr<TR_Dip_Storico>> storici;
    // Row 1 holds the headers and the counter is raised before each write, so the first employee
    // goes to row 2.
    int riga = 1;
    if (dipendenti.Carica(filtro, u"NOM_DIP"_qs, false)) {
        // The histories pair with the employees by position. A failure here is noted but does not
        // stop the rows.
        if (!dipendenti.CaricaStoriciAllaData(core::Oggi(), storici))
            Accoda(errori, dipendenti.GetUltimoErrore());
        core::Avanzamento &avanzamento = core::GetAvanzamento();
        avanzamento.Apri(dipendenti.Conta(), u"Estrazione in corso"_qs);
        for (int i = 0; i < dipendenti.Conta(); ++i) {
            TR_Dipendente &dipendente = *dipendenti.Elemento(i);
            ++riga;
            // Stands in when there is no history at this position, so that the employee's personal
            // data are still written.
            TR_Dip_Storico vuoto(core::tstrInsert, db);
            TR_Dip_Storico &storico = size_t(i) < storici.size() ? *storici[size_t(i)] : vuoto;
            QStringList valori = RigaDipendente(dipendente, storico);
            if (periodo) {
                // Without a visit in the period the row ends at column T, and U to AA stay empty.
                if (TR_Visita *visita = VisitaDelPeriodo(dipendente, *periodo))
                    valori += ColonneVisita(*visita);
            }
            if (const core::Esito e = excel.ScriviRighe(riga, 1, {ComeTesto(valori)}); !e)
                Accoda(errori, e.messaggio);
            avanzamento.Aggiorna(1);
        }
        avanzamento.Chiudi();
    } else if (!dipendenti.GetUltimoErrore().isEmpty()) {
        // A load that gives false with no error text means there are no employees; the workbook is
        // then saved with the headers alone.
        Accoda(errori, dipendenti.GetUltimoErrore());
    }
    // riga is now the last row used: three employees give the range A1 to R4, none gives A1 to R1.
    if (const core::Esito e = excel.AdattaColonne(u"A1"_qs, u"R"_qs + QString::number(riga)); !e)
        Accoda(errori, e.messaggio);
    // Saving is tried even after earlier errors, so the user gets the rows that could be written
    // together with the list of what failed.
    if (const core::Esito e = excel.SalvaConNome(file); !e)
        Accoda(errori, excel.GetErrore().isEmpty() ? e.messaggio : excel.GetErrore());
    return errori;
}

QString MessaggioEsportazioneDipendenti(const QString &errori)
{
    return errori.isEmpty() ? u"Estrazione dati ultimata correttamente."_qs
                            : u"Estrazione dati ultimata con ERRORI : "_qs + errori;
}

} // namespace vorkan::exchange
