// A generated company with its sites, departments and job roles, then its employees, in
// one unit of work.
#include "bench/elenchidemo.h"
#include "bench/generatore_interno.h"

#include "core/db/database.h"
#include "records/company/azienda.h"
#include "records/company/mansionireparto.h"
#include "records/company/reparto.h"
#include "records/company/stabilimento.h"

namespace vorkan::bench::generazione {

namespace {

// A VAT number with its check digit: seven digits, the office of three, the check.
QString PartitaIva(Casuale &caso)
{
    // The check digit follows the Luhn scheme over the first ten digits, so those must all be in
    // place before the sum. Example: 1234567 with office 001 sums to 33, which gives check digit 7
    // and the number 12345670017.
    QString cifre;
    for (int i = 0; i < 7; ++i)
        cifre += QChar(u'0' + caso.Intero(10));
    // Zero-padded to three places, so 7 becomes "007". The loop below reads cifre by index up to 9
    // and relies on these ten digits.
    cifre += u"%1"_qs.arg(caso.Tra(1, 100), 3, 10, QChar(u'0'));
    int somma = 0;
    for (int i = 0; i < 10; ++i) {
        int c = cifre[i].digitValue();
        // The second, fourth and every other even place counts double, and a double above 9 loses
        // 9: 6 becomes 12, then 3.
        if (i % 2 == 1) {
            c *= 2;
            if (c > 9)
                c -= 9;
        }
        somma += c;
    }
    // The outer remainder matters when the sum ends in 0: 10 - 0 would be 10, which is no single
    // digit, and it turns that into 0.
    return cifre + QChar(u'0' + (10 - somma % 10) % 10);
}

QString Indirizzo(Casuale &caso) { return T(caso.Scegli(demo::Vie)) + u", "_qs + QString::number(caso.Tra(1, 180)); }

// Each arg fills the lowest marker left, so 51 and 234567 give "051 234567".
QString Telefono(Casuale &caso) { return u"0%1 %2"_qs.arg(caso.Tra(10, 99)).arg(caso.Tra(100000, 999999)); }

// Letters and digits of a name, in lower case, for an e-mail address.
QString Dominio(const QString &nome)
{
    // Accented letters, spaces, apostrophes and other signs are dropped, not converted: "Dell'Orto
    // Scavi" becomes "dellortoscavi".
    QString d;
    for (const QChar c : nome.toLower()) {
        if ((c >= u'a' && c <= u'z') || c.isDigit())
            d += c;
    }
    return d;
}

// A company name not used yet in this archive.
QString NomeAzienda(Generazione &g, const demo::SettoreDemo &settore, QString &cognome)
{
    // The loop has no bound of its own. Attempts 0 to 19 just draw again; from 20 on the attempt
    // number joins the name, so every further try differs and a free name is found even when the
    // plain combinations are used up.
    for (int tentativo = 0;; ++tentativo) {
        // Overwritten at each attempt, so on return the caller holds the surname of the accepted
        // name, which it needs for the mail domain.
        cognome = T(g.caso.Scegli(demo::Cognomi));
        QString nome = cognome + u' ' + T(settore.attivita) + u' ' + T(g.caso.Scegli(demo::FormeGiuridiche));
        if (tentativo >= 20)
            nome += u' ' + QString::number(tentativo);
        if (!g.nomiAziende.contains(nome)) {
            g.nomiAziende.insert(nome);
            return nome;
        }
    }
}

QString NomeCompleto(const Persona &p) { return p.cognome + u' ' + p.nome; }

int Sito(Generazione &g, int codiceAzienda, const QString &nome, const Luogo &luogo)
{
    records::TR_Azi_Stabilimento sito(core::tstrInsert, &g.db);
    sito.SetCOD_AZI(codiceAzienda);
    sito.SetDES_STA(nome);
    sito.SetCOM_STA(luogo.comune);
    sito.SetPRO_STA(luogo.provincia);
    sito.SetCAP_STA(luogo.cap);
    sito.SetIND_STA(Indirizzo(g.caso));
    sito.SetTEL_STA(Telefono(g.caso));
    Salva(sito, false, u"il sito "_qs + nome);
    // The code is read after the save, because the site is inserted without a key chosen here. The
    // company must be stored earlier, since its code goes into the row.
    return sito.GetCOD_STA();
}

// The department's job roles with their medical visit and its periodicity.
void Mansioni(Generazione &g, const records::TR_Reparto &reparto, const demo::RepartoDemo &modello,
              RepartoGenerato &generato)
{
    // The index also addresses the two-slot arrays of RepartoGenerato, so a department model may
    // list at most two job roles.
    for (size_t i = 0; i < modello.mansioni.size(); ++i) {
        const demo::MansioneDemo &m = modello.mansioni[i];
        // Both slots are filled before the duplicate test below, because an employee may draw slot
        // 1 even when it repeats slot 0. The codes come from InserisciVociPratica, which walks the
        // same lists; a description missing there would give 0.
        generato.mansioni[i] = g.voci.mansioni.value(T(m.descrizione));
        generato.mesi[i] = m.mesi;
        // A department that lists a job role twice holds it once.
        if (i > 0 && generato.mansioni[i] == generato.mansioni[0])
            continue;
        records::TR_Rep_Mansioni mansione(core::tstrInsert, &g.db);
        mansione.SetCOD_REP(reparto.GetCOD_REP());
        mansione.SetCOD_AZI(reparto.GetCOD_AZI());
        mansione.SetCOD_MAN(generato.mansioni[i]);
        Salva(mansione, true, u"la mansione "_qs + T(m.descrizione));
        records::TR_Rep_Man_Prg_Srv_San protocollo(core::tstrInsert, &g.db);
        protocollo.SetCOD_REP(reparto.GetCOD_REP());
        protocollo.SetCOD_AZI(reparto.GetCOD_AZI());
        protocollo.SetCOD_MAN(generato.mansioni[i]);
        protocollo.SetCOD_ESA(g.voci.visitaMedica);
        protocollo.SetCOD_SCA(g.voci.periodicita.value(m.mesi));
        Salva(protocollo, true, u"il protocollo della mansione "_qs + T(m.descrizione));
    }
}

} // namespace

// Needs g.voci filled by InserisciVociPratica. Rows are stored from parent to child, company,
// site, department, employee, since each takes the code its parent got on saving. A failed save
// throws Fallimento and leaves before the commit.
void GeneraAzienda(Generazione &g, int indice)
{
    Casuale &caso = g.caso;
    const demo::SettoreDemo &settore = caso.Scegli(demo::Settori);
    const Luogo &sede = g.luoghi.PerNome(T(caso.Scegli(demo::CittaSedi)));
    // Doctors take turns by company order: with three of them, company 4 gets the one at index 1.
    // The list must not be empty, as its size is the divisor.
    const QString dottore = g.voci.dottori[indice % g.voci.dottori.size()];

    core::UnitOfWork lavoro(&g.db);
    records::TR_Azienda azienda(core::tstrInsert, &g.db);
    QString cognome;
    azienda.SetNOM_AZI(NomeAzienda(g, settore, cognome));
    azienda.SetDAT_INS(caso.Giorno(g.riferimento.addYears(-10), g.riferimento.addYears(-7)));
    azienda.SetPAR_IVA(PartitaIva(caso));
    azienda.SetCOD_FIS(azienda.GetPAR_IVA());
    azienda.SetCOM_LEG(sede.comune);
    azienda.SetPRO_LEG(sede.provincia);
    azienda.SetCAP_LEG(sede.cap);
    azienda.SetIND_LEG(Indirizzo(caso));
    azienda.SetTEL_AZI(Telefono(caso));
    // Built without the legal form or the attempt number, so two companies with the same surname
    // and activity share a domain.
    const QString dominio = Dominio(cognome + T(settore.attivita)) + u".it"_qs;
    azienda.SetEMAIL(u"info@"_qs + dominio);
    azienda.SetPEC(u"amministrazione@pec."_qs + dominio);
    azienda.SetATECO(T(settore.ateco));
    azienda.SetDES_ATECO(T(settore.descrizioneAteco));
    const Persona rappresentante = NuovaPersona(caso, g.luoghi,
                                                caso.Giorno(g.riferimento.addYears(-70), g.riferimento.addYears(-35)));
    azienda.SetNOM_RAP(NomeCompleto(rappresentante));
    azienda.SetDNA_RAP(rappresentante.nascita);
    azienda.SetLNA_RAP(rappresentante.luogo.comune);
    // Only the name of this person is kept, so no birth date is drawn.
    azienda.SetNOM_RSP(NomeCompleto(NuovaPersona(caso, g.luoghi, {})));
    azienda.SetNOM_RSL(NomeCompleto(NuovaPersona(caso, g.luoghi, {})));
    azienda.SetMED_LAV(dottore);
    azienda.SetFR_MDL1(true);
    Salva(azienda, false, u"l'azienda "_qs + azienda.GetNOM_AZI());
    const int codiceAzienda = azienda.GetCOD_AZI();

    QList<int> siti{
        Sito(g, codiceAzienda, QString::fromUtf16(records::TR_Azi_Stabilimento::NomeStabilimentoPrincipale), sede)};
    // A single department gets no second site, and the test stops there without using up a draw.
    // The main site is always in the list, so the remainder by its size further down is valid.
    if (g.opzioni.repartiPerAzienda > 1 && caso.Percento(35))
        siti.append(Sito(g, codiceAzienda, u"Sede operativa"_qs, g.luoghi.Vicino(caso, sede)));

    QDate ultimaVisita;
    for (int r = 0; r < g.opzioni.repartiPerAzienda; ++r) {
        const demo::RepartoDemo &modello = settore.reparti[size_t(r) % settore.reparti.size()];
        records::TR_Reparto reparto(core::tstrInsert, &g.db);
        QString nome = T(modello.nome);
        // Departments beyond the sector's models start over with a number: with three models, the
        // fourth department (r = 3) reuses the first model and gets the suffix 2.
        if (r >= int(settore.reparti.size()))
            nome += u' ' + QString::number(r / int(settore.reparti.size()) + 1);
        reparto.SetDES_REP(nome);
        reparto.SetCOD_AZI(codiceAzienda);
        reparto.SetCOD_STA(siti[r % siti.size()]);
        Salva(reparto, false, u"il reparto "_qs + nome);

        RepartoGenerato generato;
        generato.codiceAzienda = codiceAzienda;
        generato.codiceReparto = reparto.GetCOD_REP();
        generato.dottore = dottore;
        generato.sede = sede;
        // Must come before GeneraDipendenti, which reads the job roles and months that this call
        // puts in generato.
        Mansioni(g, reparto, modello, generato);
        const QDate ultima = GeneraDipendenti(g, generato);
        // An invalid day means the department got no employees, and it must not replace a real
        // one.
        if (ultima.isValid() && (!ultimaVisita.isValid() || ultima > ultimaVisita))
            ultimaVisita = ultima;
    }

    // Known only after the last department, hence the second save of the same company record.
    azienda.SetDAT_ULT_VIS(ultimaVisita);
    Salva(azienda, false, u"l'azienda "_qs + azienda.GetNOM_AZI());
    // The count has to follow the last employee's insertion and still precede the commit, so that
    // it belongs to the same unit of work.
    if (!records::RicalcolaDipendentiAttiviAzienda(codiceAzienda, &g.db))
        throw Fallimento{u"Impossibile contare i dipendenti attivi di "_qs + azienda.GetNOM_AZI() + u'.', {}};
    if (!lavoro.Commit())
        throw Fallimento{u"Impossibile salvare l'azienda "_qs + azienda.GetNOM_AZI() + u'.', lavoro.Errore()};
}

} // namespace vorkan::bench::generazione
