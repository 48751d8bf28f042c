/*
 * Turns a visit into the named values that fill two occupational-disease forms, appending them to
 * the caller's ListaValori. Each form has a short entry point that builds a ContestoComposizione
 * for that one call, and a full one that works with the caller's. The full ones first build a
 * Lavoratore, which settles the employee record and history row to read, then load what else they
 * need, format it and append it. The certificate repeats one block of values under several key
 * suffixes, while the report writes a flat run of keys, some with a fixed "X" or a fixed blank.
 */
#include "documents/composer/segnalibrimalattiaprofessionale.h"

#include "core/base/conversioni.h"
#include "core/base/date.h"
#include "core/base/listavalori.h"
#include "core/base/orologio.h"
#include "core/identity/ricerche.h"
#include "core/services/routine.h"
#include "documents/composer/contestocomposizione.h"
#include "documents/composer/recordvisita.h"
#include "documents/composer/segnalibricomuni.h"
#include "documents/composer/testibase.h"
#include "records/company/azienda.h"
#include "records/company/campi.h"
#include "records/company/dipstorico.h"
#include "records/company/reparto.h"
#include "records/company/stabilimento.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/vis_sottorecord.h"
#include "records/employee_visit/visita.h"

namespace vorkan::documents {

namespace {

// The visit's employee and his history valid today; an empty employee when he cannot be
// loaded.
struct Lavoratore {
    // Null when the load gives nothing. sesso() and the department lookup test this pointer,
    // because dip() returns a record in both cases and can't tell them apart.
    std::unique_ptr<records::TR_Dipendente> caricato;
    // Built only when caricato is null, so exactly one of the two is set after construction and
    // dip() can dereference without a further test.
    std::unique_ptr<records::TR_Dipendente> vuoto;
    // Both forms read through this pointer without a test, so it has to be non-null by the time
    // they format their values.
    std::unique_ptr<records::TR_Dip_Storico> storico;

    explicit Lavoratore(records::TR_Visita &visita, core::Database *db)
        : caricato(CaricaDipendente(db, visita.GetCOD_DIP(), visita.GetCOD_AZI()))
    {
        // The blank record lets the getters run as usual, so the callers need no branch around
        // each personal field.
        if (!caricato)
            vuoto = std::make_unique<records::TR_Dipendente>(core::tstrUpdate, db);
        storico = visita.GetStoricoDipendente(core::Oggi());
    }
    records::TR_Dipendente &dip() { return caricato ? *caricato : *vuoto; }
    // The conversion is skipped for the blank record, so that its default isn't printed as if it
    // were the worker's sex.
    QString sesso() { return caricato ? core::ConvertiSessoInCodice(dip().GetSessoMF()) : QString(); }
};

// The context's connection wins; the visit's own is the fallback for a context that carries none.
core::Database *DbDi(ContestoComposizione &c, records::TR_Visita &visita)
{
    return c.Db() ? c.Db() : records::DatabaseDi(visita);
}

// Pads with zeros to a width of two in base 10: 7 gives "07" and 12 stays "12". The width is a
// minimum, so a longer number is not cut.
QString DueCifre(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

} // namespace

void PopolaSegnalibriCertificatoMalattiaProfessionale(records::TR_Visita &visita, core::ListaValori &segnalibri)
{
    ContestoComposizione contesto(records::DatabaseDi(visita));
    PopolaSegnalibriCertificatoMalattiaProfessionale(visita, segnalibri, contesto);
}

// Appends 67 keys: 19 values for each of three suffixes, then five of them for each of two more.
void PopolaSegnalibriCertificatoMalattiaProfessionale(records::TR_Visita &visita, core::ListaValori &segnalibri,
                                                      ContestoComposizione &c)
{
    core::Database *db = DbDi(c, visita);
    Lavoratore l(visita, db);
    records::TR_Dipendente &dip = l.dip();
    QString via, civico, lettera;
    // Splits the single address field into the three output strings, which the form prints in
    // separate boxes.
    core::SeparaIndirizzo(l.storico->GetIND_DIP(), via, civico, lettera);
    // Further down mid(1, 6) drops the first character of this code and keeps at most the next
    // six, so "X123456" would print as "123456". An empty code stays empty.
    const QString istat = core::GetCodiceIstatComune(l.storico->GetCOM_DIP(), db);
    // A birth date not set leaves its parts empty, not the zero date's 30/12/1899.
    const QDate nascita = dip.GetDAT_NAS();
    const bool conNascita = !core::IsDataZero(nascita);
    const QDate oggi = core::Oggi();
    // Built once and read by both loops below, so every group carries the same text and the keys
    // follow this order. The left() calls cap the length of names, towns and street; a shorter
    // text passes whole, a longer one loses its end without any mark.
    const QList<std::pair<QString, QString>> valori{
        {u"cognome"_qs, dip.GetCOGNOME().left(17)},
        {u"nome"_qs, dip.GetNOME().left(17)},
        {u"sesso"_qs, l.sesso()},
        {u"comunenascita"_qs, dip.GetCOM_NAS().left(20)},
        {u"provincianascita"_qs, dip.GetPRO_NAS()},
        {u"giornonascita"_qs, conNascita ? DueCifre(nascita.day()) : QString()},
        {u"mesenascita"_qs, conNascita ? DueCifre(nascita.month()) : QString()},
        {u"annonascita"_qs, conNascita ? QString::number(nascita.year()) : QString()},
        {u"comuneresidenza"_qs, l.storico->GetCOM_DIP().left(20)},
        {u"provinciaresidenza"_qs, l.storico->GetPRO_DIP()},
        {u"capresidenza"_qs, l.storico->GetCAP_DIP()},
        {u"indirizzoresidenza"_qs, via.left(30)},
        {u"civicoresidenza"_qs, civico},
        {u"letteraresidenza"_qs, lettera},
        {u"codicefiscale"_qs, dip.GetCOD_FIS()},
        {u"istatresidenza"_qs, istat.mid(1, 6)},
        {u"giornooggi"_qs, DueCifre(oggi.day())},
        {u"meseoggi"_qs, DueCifre(oggi.month())},
        {u"annooggi"_qs, QString::number(oggi.year())},
    };
    // The group is the outer loop, so the list holds all of block 1 ("cognome1", "nome1" and so
    // on) before block 2 starts.
    for (const QString &gruppo : {u"1"_qs, u"2"_qs, u"3"_qs})
        for (const auto &[chiave, valore] : valori)
            segnalibri.Aggiungi(chiave + gruppo, valore);
    // This is a filter on valori, not a source of values: a name missing from valori adds nothing,
    // and the order of the output is that of valori.
    const QStringList brevi{u"cognome"_qs, u"nome"_qs, u"giornooggi"_qs, u"meseoggi"_qs, u"annooggi"_qs};
    for (const QString &gruppo : {u"4"_qs, u"5"_qs})
        for (const auto &[chiave, valore] : valori)
            if (brevi.contains(chiave))
                segnalibri.Aggiungi(chiave + gruppo, valore);
}

void PopolaSegnalibriDenunciaMalattiaProfessionale(records::TR_Visita &visita, const QString &malattia,
                                                   core::ListaValori &segnalibri)
{
    ContestoComposizione contesto(records::DatabaseDi(visita));
    PopolaSegnalibriDenunciaMalattiaProfessionale(visita, malattia, segnalibri, contesto);
}

// Every key is appended on every call, with empty text when its source is missing, so the set of
// keys doesn't depend on the data.
void PopolaSegnalibriDenunciaMalattiaProfessionale(records::TR_Visita &visita, const QString &malattia,
                                                   core::ListaValori &segnalibri, ContestoComposizione &c)
{
    core::Database *db = DbDi(c, visita);
    Lavoratore l(visita, db);
    records::TR_Dipendente &dip = l.dip();
    const std::unique_ptr<records::TR_Azienda> azienda = CaricaAzienda(db, visita.GetCOD_AZI());
    // The employee leads to the department and the department to the plant. A blank employee has
    // no department code worth looking up, so the chain stops there.
    const std::unique_ptr<records::TR_Reparto> reparto = l.caricato ? CaricaReparto(db, dip.GetCOD_REP()) : nullptr;
    // Looked up with the department's own company and plant codes. Without a department the plant
    // is null, and the company's town and province print empty even if the company itself was
    // loaded.
    const std::unique_ptr<records::TR_Azi_Stabilimento> sede = reparto
        ? CaricaStabilimento(db, reparto->GetCOD_AZI(), reparto->GetCOD_STA())
        : nullptr;
    const core::DatiIntestatario titolare = core::GetDatiIntestatario(false, c.Interruttori());
    const QString x = u"X"_qs;
    const auto add = [&](const QString &chiave, const QString &valore) { segnalibri.Aggiungi(chiave, valore); };

    QString anamnesi;
    records::TRL_Vis_Lav_Prec *lavori = visita.GetLavoriPrecedenti();
    // The null test sits in the loop condition, so a visit with no list of earlier jobs skips the
    // loop and leaves anamnesi empty.
    for (int i = 0; lavori && i < lavori->Conta(); ++i) {
        records::TR_Vis_Lav_Prec *p = lavori->Elemento(i);
        // Each job becomes one line: company, time, job. Both dates must be set for the "dal ...
        // al" form; with one alone the free-text period is used. Company "Alfa", no dates, period
        // "tre anni" and job "saldatore" give "Alfa Periodo tre anni saldatore"; without a period
        // the line is "Alfa saldatore".
        QString riga = p->GetAZIENDA();
        if (!core::IsDataZero(p->GetDAT_INI()) && !core::IsDataZero(p->GetDAT_FIN()))
            riga += u" dal "_qs + DataDocumento(p->GetDAT_INI()) + u" al "_qs + DataDocumento(p->GetDAT_FIN());
        else if (!p->GetPERIODO().isEmpty())
            riga += u" Periodo "_qs + p->GetPERIODO();
        // The break follows every line, the last one included.
        anamnesi += riga + u' ' + p->GetMAN_DES() + kACapoSegnalibro;
    }

    add(u"AUSL"_qs, {});
    add(u"DirezioneProvincialeLavoro"_qs, {});
    add(u"INAIL"_qs, {});
    // This tick and the ones for the competent doctor and for being at work are constants, not
    // read from the visit; the opposite boxes are added blank.
    add(u"FlagDenunciaSegnalazione"_qs, x);
    add(u"FlagReferto"_qs, {});
    // The doctor's block comes from the owner's data, whereas CognomeNomeDottore2 at the end is
    // the signature stored in the visit, so the two names can differ.
    add(u"CognomeNomeDottore"_qs, titolare.nome.toUpper());
    add(u"CodiceFiscaleDottore"_qs, titolare.codiceFiscale);
    add(u"TelefonoDottore"_qs, titolare.telefono);
    add(u"ComuneDottore"_qs, titolare.comune.toUpper());
    add(u"ProvinciaDottore"_qs, titolare.provincia.toUpper());
    add(u"StrutturaDottore"_qs, {});
    add(u"FlagMedicoMedicinaGenerale"_qs, {});
    add(u"FlagMedicoSpecialistaOspedaliero"_qs, {});
    add(u"FlagMedicoCompetente"_qs, x);
    add(u"CognomeDipendente"_qs, dip.GetCOGNOME().toUpper());
    add(u"NomeDipendente"_qs, dip.GetNOME().toUpper());
    add(u"SessoDipendente"_qs, l.sesso());
    add(u"CodiceFiscaleDipendente"_qs, dip.GetCOD_FIS().toUpper());
    add(u"DataNascitaDipendente"_qs, DataDocumento(dip.GetDAT_NAS()));
    add(u"ComuneNascitaDipendente"_qs, dip.GetCOM_NAS().toUpper());
    add(u"ProvinciaNascitaDipendente"_qs, dip.GetPRO_NAS().toUpper());
    add(u"NazionalitaDipendente"_qs, {});
    add(u"ComuneResidenzaDipendente"_qs, l.storico->GetCOM_DIP().toUpper());
    add(u"ProvinciaResidenzaDipendente"_qs, l.storico->GetPRO_DIP().toUpper());
    add(u"TelefonoDipendente"_qs, l.storico->GetTELEFON());
    add(u"FlagLavoraSiDipendente"_qs, x);
    add(u"FlagLavoraNoDipendente"_qs, {});
    add(u"MansioneDipendente"_qs, l.storico->GetDescrizioniMansioni().toUpper());
    add(u"AnamnesiLavorativaDipendente"_qs, anamnesi);
    add(u"RagioneSocialeAzienda"_qs, azienda ? azienda->GetNOM_AZI().toUpper() : QString());
    // Town and province are those of the plant where the worker's department is, while the name
    // and activity come from the company record.
    add(u"ComuneAzienda"_qs, sede ? sede->GetCOM_STA().toUpper() : QString());
    add(u"ProvinciaAzienda"_qs, sede ? sede->GetPRO_STA().toUpper() : QString());
    add(u"SettoreLavorativoAzienda"_qs, azienda ? azienda->GetATT_ESE2().toUpper() : QString());
    add(u"ListaMalattiaProfessionale"_qs, {});
    add(u"AgenteLavorazioneEsposizioneMalattiaProfessionale"_qs, {});
    add(u"MalattiaMalattiaProfessionale"_qs, malattia);
    add(u"CodiceMalattiaProfessionale"_qs, {});
    add(u"Data1DiagnosiMalattiaProfessionale"_qs, {});
    add(u"DataAbbandonoLavoroMalattiaProfessionale"_qs, {});
    add(u"LuogoData"_qs, titolare.comune + u", "_qs + DataDocumento(core::Oggi()));
    add(u"CognomeNomeDottore2"_qs, visita.GetFIRMA());
}

} // namespace vorkan::documents
