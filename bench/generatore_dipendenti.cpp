// The generated employees of a department: their data, their history and their medical
// visits with judgements, spread over the ten years up to the reference day.
#include "bench/elenchidemo.h"
#include "bench/generatore_interno.h"

#include "core/services/scadenze.h"
#include "records/company/dipstorico.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/visita.h"

#include <algorithm>

namespace vorkan::bench::generazione {

namespace {

// How an employee's visits end. Every archive holds each kind, however small: the order
// of the employee decides it.
enum class Storia {
    InRegola,   // the next visit falls due after the reference day
    Scaduta,    // the next visit was due before it
    Sospesa,    // the latest visit suspended the judgement, and no visit came after
    Licenziato, // dismissed after the latest visit
};

Storia StoriaDi(int ordine)
{
    if (ordine % 40 == 1)
        return Storia::Sospesa;
    if (ordine % 5 == 0)
        return Storia::Scaduta;
    if (ordine % 17 == 3)
        return Storia::Licenziato;
    return Storia::InRegola;
}

// The days of the visits, oldest first: one periodicity apart back from the latest, closer
// together when the ten years before the reference day cannot hold them so.
QList<QDate> GiorniVisite(Casuale &caso, const QDate &riferimento, Storia storia, int mesi, int quante)
{
    const QDate scadenzaOggi = riferimento.addMonths(-mesi);
    QDate ultima;
    switch (storia) {
    case Storia::InRegola:
        ultima = caso.Giorno(scadenzaOggi.addDays(2), riferimento);
        break;
    case Storia::Scaduta:
        ultima = caso.Giorno(scadenzaOggi.addDays(-120), scadenzaOggi.addDays(-1));
        break;
    case Storia::Sospesa:
        ultima = caso.Giorno(riferimento.addDays(-60), riferimento.addDays(-5));
        break;
    case Storia::Licenziato:
        ultima = caso.Giorno(scadenzaOggi.addMonths(-36), scadenzaOggi);
        break;
    }
    const QDate inizio = std::min(riferimento.addYears(-10), ultima);
    QList<QDate> giorni;
    for (int k = quante - 1; k > 0; --k)
        giorni.append(ultima.addMonths(-mesi * k).addDays(-caso.Intero(21)));
    giorni.append(ultima);
    if (giorni.front() < inizio) {
        const qint64 passo = std::max<qint64>(1, inizio.daysTo(ultima) / std::max(1, quante - 1));
        for (int i = 0; i < quante; ++i)
            giorni[i] = ultima.addDays(-passo * (quante - 1 - i));
    }
    return giorni;
}

// The fitness judgement of a visit, by its code; the suspension only where a later visit
// follows.
int Giudizio(Casuale &caso, bool ultima)
{
    const int r = caso.Intero(100);
    if (r < 82)
        return 1;
    if (r < 89)
        return 2;
    if (r < 94)
        return 3;
    if (r < 96)
        return 10;
    if (r < 98 || ultima)
        return 5;
    return 11;
}

QString NoteGiudizio(Casuale &caso, int giudizio)
{
    switch (giudizio) {
    case 2:
        return T(caso.Scegli(demo::NotePrescrizioni));
    case 3:
        return T(caso.Scegli(demo::NoteLimitazioni));
    case 10:
        return T(caso.Scegli(demo::NotePrescrizioni)) + u' ' + T(caso.Scegli(demo::NoteLimitazioni));
    case 5:
        return u"Non idoneo fino al termine della terapia in corso."_qs;
    case 11:
        return u"Giudizio sospeso in attesa di accertamenti integrativi."_qs;
    default:
        return {};
    }
}

void Storico(Generazione &g, const records::TR_Dipendente &d, const QDate &giorno, const Luogo &residenza, int mansione)
{
    records::TR_Dip_Storico storico(core::tstrInsert, &g.db);
    storico.SetCOD_DIP(d.GetCOD_DIP());
    storico.SetCOD_AZI(d.GetCOD_AZI());
    storico.SetDAT_STO(giorno);
    storico.SetIND_DIP(T(g.caso.Scegli(demo::Vie)) + u", "_qs + QString::number(g.caso.Tra(1, 120)));
    storico.SetCOM_DIP(residenza.comune);
    storico.SetPRO_DIP(residenza.provincia);
    storico.SetCAP_DIP(residenza.cap);
    storico.SetTELEFON(u"3%1 %2"_qs.arg(g.caso.Tra(20, 99)).arg(g.caso.Tra(1000000, 9999999)));
    storico.SetMANSION(mansione);
    Salva(storico, true, u"lo storico di "_qs + d.GetNOM_DIP());
}

// One employee with history and visits; the day of the latest visit.
QDate Dipendente(Generazione &g, const RepartoGenerato &reparto, Storia storia)
{
    Casuale &caso = g.caso;
    const size_t ruolo = caso.Percento(70) ? 0 : 1;
    const int mesi = reparto.mesi[ruolo];
    const QList<QDate> visite = GiorniVisite(caso, g.riferimento, storia, mesi, g.opzioni.visitePerDipendente);
    const QDate assunzione = std::min(visite.front().addDays(caso.Tra(1, 14)), g.riferimento);
    const QDate nascita = assunzione.addYears(-caso.Tra(19, 58)).addDays(-caso.Intero(365));
    const Persona p = NuovaPersona(caso, g.luoghi, nascita);

    records::TR_Dipendente d(core::tstrInsert, &g.db);
    d.SetCOD_AZI(reparto.codiceAzienda);
    d.SetCOD_REP(reparto.codiceReparto);
    d.SetCOGNOME(p.cognome);
    d.SetNOME(p.nome);
    d.SetNOM_DIP(p.cognome + u' ' + p.nome);
    d.SetSESSO(p.femmina ? g.voci.femmina : g.voci.maschio);
    d.SetDAT_NAS(p.nascita);
    d.SetCOM_NAS(p.luogo.comune);
    d.SetPRO_NAS(p.luogo.provincia);
    d.SetCOD_FIS(p.codiceFiscale);
    d.SetNAZIONALITA(u"ITALIANA"_qs);
    d.SetDAT_ASS(assunzione);
    d.SetSTATO(g.voci.attivo);
    if (storia == Storia::Licenziato) {
        d.SetSTATO(g.voci.licenziato);
        d.SetDAT_LIC(
            caso.Giorno(visite.back().addDays(30), std::max(visite.back().addDays(30), g.riferimento.addDays(-1))));
    }
    Salva(d, false, u"il dipendente "_qs + d.GetNOM_DIP());

    const int mansione = reparto.mansioni[ruolo];
    const Luogo &residenza = g.luoghi.Vicino(caso, reparto.sede);
    Storico(g, d, assunzione, residenza, mansione);
    // Some have moved house since.
    if (assunzione.addYears(1) < g.riferimento && caso.Percento(25))
        Storico(g, d, caso.Giorno(assunzione.addYears(1), g.riferimento), g.luoghi.Vicino(caso, reparto.sede),
                mansione);

    int peso = caso.Tra(55, 95);
    const int pressione = caso.Tra(110, 140);
    for (int i = 0; i < visite.size(); ++i) {
        const bool ultima = i == visite.size() - 1;
        const int giudizio = ultima && storia == Storia::Sospesa ? 11 : Giudizio(caso, ultima);
        records::TR_Visita v(core::tstrInsert, &g.db);
        v.SetCOD_AZI(reparto.codiceAzienda);
        v.SetCOD_DIP(d.GetCOD_DIP());
        v.SetCOD_ESA(g.voci.visitaMedica);
        v.SetCOD_MAN(mansione);
        v.SetDAT_VIS(visite[i]);
        v.SetTIP_VIS(i == 0 ? 1 : 2);
        v.SetTIP_PER(1);
        v.SetCOD_SCA(g.voci.periodicita.value(mesi));
        v.SetDAT_SCAD(core::CalcolaDataScadenza(visite[i], mesi));
        v.SetIDONEIT(g.voci.idoneita[size_t(giudizio)]);
        v.SetNOT_IDO_NEW(NoteGiudizio(caso, giudizio));
        v.SetDAT_ESP_IDO(visite[i]);
        peso = std::clamp(peso + caso.Tra(-3, 3), 48, 120);
        v.SetPESO(peso);
        v.SetFREQUENZA(caso.Tra(58, 92));
        v.SetPRESS_MAX(pressione + caso.Tra(-10, 10));
        v.SetPRESS_MIN(v.GetPRESS_MAX() - caso.Tra(35, 50));
        v.SetFIRMA(reparto.dottore);
        Salva(v, false, u"la visita di "_qs + d.GetNOM_DIP());
    }
    return visite.back();
}

} // namespace

QDate GeneraDipendenti(Generazione &g, const RepartoGenerato &reparto)
{
    QDate ultima;
    for (int i = 0; i < g.opzioni.dipendentiPerReparto; ++i) {
        const QDate giorno = Dipendente(g, reparto, StoriaDi(g.dipendenti++));
        if (!ultima.isValid() || giorno > ultima)
            ultima = giorno;
    }
    return ultima;
}

} // namespace vorkan::bench::generazione
