#include "documents/output/templates/personalizzadocumento.h"

#include "core/base/conversioni.h"
#include "core/base/conversioni_sicure.h"
#include "core/base/conversioni_visita.h"
#include "core/base/costanti.h"
#include "core/base/interruttori.h"
#include "core/codes/tabelle.h"
#include "core/codes/tipitabella.h"
#include "documents/output/office/documentoword.h"
#include "documents/output/office/tabellaword.h"
#include "records/company/azienda.h"
#include "records/company/dipstorico.h"
#include "records/company/mansionireparto.h"
#include "records/company/reparto.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/dipendente_sottorecord.h"
#include "records/employee_visit/vis_sottorecord.h"
#include "records/employee_visit/visita.h"

#include <QHash>
#include <QLocale>

#include <algorithm>
#include <map>
#include <type_traits>

namespace vorkan::documents {

using namespace vorkan::core;
using namespace vorkan::records;

namespace {

// Each table step returns at its first failure.
#define VORKAN_PROVA(x)                                                                                                \
    do {                                                                                                               \
        if (Esito e_ = (x); !e_)                                                                                       \
            return e_;                                                                                                 \
    } while (false)

// A table filled through a current row, as the document fillers walk it.
class Griglia
{
public:
    Esito Apri(TDocumentoWord &doc, int numero) { return doc.Tabella(numero, t); }
    Esito Aggiungi() { return t.AggiungiRiga(); }
    void Avanza() { ++r; }
    Esito Scrivi(int c, const QString &testo, const FormatoCella &f = {})
    {
        VORKAN_PROVA(t.ScriviCella(r, c, testo));
        return f.dimensione || f.grassetto || f.sfondo || f.allineamento ? t.FormattaCella(r, c, f) : Esito::riuscito();
    }
    Esito Unisci(int da, int a) { return t.UnisciCelle(r, da, a); }
    Esito EliminaUltime(int n)
    {
        for (int i = 0; i < n; ++i)
            VORKAN_PROVA(t.EliminaRiga(t.ContaRighe()));
        return Esito::riuscito();
    }

    TTabellaWord t;
    int r = 1;
};

FormatoCella Formato(int punti, bool grassetto)
{
    FormatoCella f;
    f.dimensione = punti;
    f.grassetto = grassetto;
    return f;
}

std::unique_ptr<TRL_Azienda> CaricaAzienda(int codice, Database *db)
{
    auto aziende = std::make_unique<TRL_Azienda>(db);
    TFiltroAzienda filtro;
    filtro.SetCodice(codice);
    if (codice == 0 || !aziende->Carica(filtro, true))
        return {};
    return aziende;
}

std::unique_ptr<TRL_Reparto> CaricaReparti(int azienda, Database *db)
{
    auto reparti = std::make_unique<TRL_Reparto>(db);
    TFiltroReparto filtro;
    filtro.SetCOD_AZI(azienda);
    (void)reparti->Carica(filtro, false);
    return reparti;
}

// What a job role of a department carries into the protocol documents.
struct Mansione {
    int codice = 0;
    QString nome;
    TR_Reparto *reparto = nullptr;
};

QList<Mansione> MansioniReparto(TR_Reparto &reparto)
{
    QList<Mansione> mansioni;
    TRL_Rep_Mansioni *lista = reparto.GetMansioni();
    for (int i = 0; i < lista->Conta(); ++i) {
        TR_Rep_Mansioni *m = lista->Elemento(i);
        mansioni.append({m->GetCOD_MAN(), m->GetMansione()->GetDESCRIZ(), &reparto});
    }
    std::stable_sort(mansioni.begin(), mansioni.end(),
                     [](const Mansione &a, const Mansione &b) { return a.nome.localeAwareCompare(b.nome) < 0; });
    return mansioni;
}

template<class L> auto Delle(L *lista, int mansione)
{
    QList<std::remove_pointer_t<decltype(lista->Elemento(0))> *> righe;
    for (int i = 0; i < lista->Conta(); ++i)
        if (lista->Elemento(i)->GetCOD_MAN() == mansione)
            righe.append(lista->Elemento(i));
    return righe;
}

// The risk with its unit and value, as the protocol lists it.
template<class R> QString TestoRischio(R *rischio)
{
    QStringList parti;
    if (rischio->GetUMI_RIS() != 0)
        parti << rischio->GetUnitaMisuraRischio()->GetDESCRIZ();
    if (!rischio->GetVAL_RIS().trimmed().isEmpty())
        parti << rischio->GetVAL_RIS().trimmed();
    const QString nome = rischio->GetRischio()->GetDESCRIZ();
    return parti.isEmpty() ? nome : nome + u" - "_qs + parti.join(u' ');
}

struct Esame {
    QString nome;
    QString periodicita;
};

template<class P> QList<Esame> Esami(const QList<P *> &programma)
{
    QList<Esame> esami;
    for (P *p : programma)
        esami.append({p->GetEsame()->GetDESCRIZ(), p->GetCOD_SCA() != 0 ? p->GetScadenza()->GetDESCRIZ() : QString()});
    std::stable_sort(esami.begin(), esami.end(),
                     [](const Esame &a, const Esame &b) { return a.nome.localeAwareCompare(b.nome) < 0; });
    return esami;
}

// The department's employees in service today, per job role of their history row
// valid today.
QHash<int, int> DipendentiInServizio(TR_Reparto &reparto, Database *db)
{
    QHash<int, int> conteggio;
    TRL_Dipendente dipendenti(db);
    TFiltroDipendente filtro;
    filtro.SetCOD_AZI(reparto.GetCOD_AZI());
    filtro.SetCOD_REP(reparto.GetCOD_REP());
    if (!dipendenti.Carica(filtro, {}, false))
        return conteggio;
    const QDate oggi = QDate::currentDate();
    for (int i = 0; i < dipendenti.Conta(); ++i) {
        TR_Dipendente *d = dipendenti.Elemento(i);
        if (d->IsAttivoAllaData(oggi, true))
            ++conteggio[d->GetStoricoAllaData(oggi)->GetMANSION()];
    }
    return conteggio;
}

Esito Protocollo61(TDocumentoWord &doc, const TRichiestaDocWord &r, Database *db)
{
    if (doc.ContaTabelle() < 1)
        return Esito::riuscito();
    Griglia g;
    VORKAN_PROVA(g.Apri(doc, 2));
    VORKAN_PROVA(g.Aggiungi());
    const bool senzaNumero = r.nonStampareNumeroDipendenti || IsClienteCorvasi() || IsClienteQuarvento();
    if (std::unique_ptr<TRL_Azienda> azienda = CaricaAzienda(r.codiceAzienda, db)) {
        std::unique_ptr<TRL_Reparto> reparti = CaricaReparti(r.codiceAzienda, db);
        for (int i = 0; i < reparti->Conta(); ++i) {
            TR_Reparto *rep = reparti->Elemento(i);
            if (!rep->IsRepartoLicenziati()) {
                VORKAN_PROVA(g.Unisci(1, 4));
                FormatoCella titolo;
                titolo.dimensione = 14;
                titolo.sfondo = 13553358;
                VORKAN_PROVA(g.Scrivi(1, rep->GetDES_REP(), titolo));
                VORKAN_PROVA(g.Aggiungi());
                g.Avanza();
                VORKAN_PROVA(g.Unisci(1, 4));
                const QHash<int, int> inServizio = senzaNumero ? QHash<int, int>() : DipendentiInServizio(*rep, db);
                TRL_Rep_Man_Ris *rischi = rep->GetRischi();
                TRL_Rep_Man_Prg_Srv_San *programma = rep->GetProgrammaSorveglianza();
                TRL_Rep_Man_Vac *vaccinazioni = rep->GetVaccinazioni();
                for (const Mansione &m : MansioniReparto(*rep)) {
                    VORKAN_PROVA(g.Aggiungi());
                    g.Avanza();
                    VORKAN_PROVA(g.Scrivi(2, u"MANSIONE"_qs, Formato(12, true)));
                    VORKAN_PROVA(g.Scrivi(3, FormattaMaiuscolaIniziale(m.nome), Formato(12, true)));
                    if (!senzaNumero)
                        VORKAN_PROVA(g.Scrivi(4, u"Nr. Dip. "_qs + QString::number(inServizio.value(m.codice)),
                                              Formato(12, true)));
                    const QString descrizione = rep->GetUlterioreInformazioneMansione(m.codice)->GetDES_MAN().trimmed();
                    if (!descrizione.isEmpty()) {
                        VORKAN_PROVA(g.Aggiungi());
                        g.Avanza();
                        VORKAN_PROVA(g.Unisci(2, 4));
                        VORKAN_PROVA(g.Scrivi(2, descrizione, Formato(9, false)));
                    }
                    QStringList testiRischi;
                    for (TR_Rep_Man_Ris *ris : Delle(rischi, m.codice))
                        testiRischi << TestoRischio(ris);
                    std::sort(testiRischi.begin(), testiRischi.end());
                    for (qsizetype k = 0; k < testiRischi.size(); ++k) {
                        VORKAN_PROVA(g.Aggiungi());
                        g.Avanza();
                        if (k == 0) {
                            VORKAN_PROVA(g.Unisci(1, 4));
                            g.Avanza();
                            VORKAN_PROVA(g.Aggiungi());
                            VORKAN_PROVA(g.Scrivi(2, u"RISCHI"_qs, Formato(9, true)));
                        }
                        VORKAN_PROVA(g.Scrivi(3, FormattaMaiuscolaIniziale(testiRischi[k]), Formato(9, false)));
                        VORKAN_PROVA(g.Unisci(3, 4));
                    }
                    g.Avanza();
                    VORKAN_PROVA(g.Aggiungi());
                    VORKAN_PROVA(g.Unisci(1, 4));
                    const QList<Esame> esami = Esami(Delle(programma, m.codice));
                    for (qsizetype k = 0; k < esami.size(); ++k) {
                        VORKAN_PROVA(g.Aggiungi());
                        g.Avanza();
                        if (k == 0)
                            VORKAN_PROVA(g.Scrivi(2, u"ACCERTAMENTI SANITARI"_qs, Formato(9, true)));
                        VORKAN_PROVA(g.Scrivi(3, FormattaMaiuscolaIniziale(esami[k].nome), Formato(9, false)));
                        if (!esami[k].periodicita.isEmpty())
                            VORKAN_PROVA(
                                g.Scrivi(4, FormattaMaiuscolaIniziale(esami[k].periodicita), Formato(9, false)));
                    }
                    QList<TR_Rep_Man_Vac *> vac = Delle(vaccinazioni, m.codice);
                    std::stable_sort(vac.begin(), vac.end(), [](TR_Rep_Man_Vac *a, TR_Rep_Man_Vac *b) {
                        return GetDescrizioneVaccinazione(a->GetCOD_VAC())
                                   .localeAwareCompare(GetDescrizioneVaccinazione(b->GetCOD_VAC()))
                               < 0;
                    });
                    if (!vac.isEmpty()) {
                        g.Avanza();
                        VORKAN_PROVA(g.Aggiungi());
                        VORKAN_PROVA(g.Unisci(1, 4));
                    }
                    for (qsizetype k = 0; k < vac.size(); ++k) {
                        VORKAN_PROVA(g.Aggiungi());
                        g.Avanza();
                        if (k == 0)
                            VORKAN_PROVA(g.Scrivi(2, u"VACCINAZIONI"_qs, Formato(9, true)));
                        VORKAN_PROVA(g.Scrivi(3, FormattaMaiuscolaIniziale(GetDescrizioneVaccinazione(vac[k]->GetCOD_VAC())),
                                              Formato(9, false)));
                        VORKAN_PROVA(g.Scrivi(
                            4, FormattaMaiuscolaIniziale(GetDescrizioneObbligoVaccinale(vac[k]->GetTIP_OBB())),
                            Formato(9, false)));
                    }
                    g.Avanza();
                    VORKAN_PROVA(g.Aggiungi());
                    VORKAN_PROVA(g.Unisci(1, 4));
                }
            }
            VORKAN_PROVA(g.Aggiungi());
            g.Avanza();
        }
    }
    return g.EliminaUltime(2);
}

// "Idoneo" of a woman's judgement, as the female wording of the engine writes it.
QString GiudizioDi(QString giudizio, bool femmina)
{
    if (femmina && !IsClienteSenzaFormaFemminile())
        giudizio.replace(u"Idoneo"_qs, IsClienteQuarvento() ? u"IDONEA"_qs : u"Idonea"_qs);
    return giudizio;
}

Esito Relazione47(TDocumentoWord &doc, const TRichiestaDocWord &r, Database *db)
{
    if (doc.ContaTabelle() < 1)
        return Esito::riuscito();
    std::unique_ptr<TRL_Reparto> reparti = CaricaReparti(r.codiceAzienda, db);
    QList<Mansione> mansioni;
    for (int i = 0; r.codiceAzienda != 0 && i < reparti->Conta(); ++i)
        mansioni += MansioniReparto(*reparti->Elemento(i));
    std::stable_sort(mansioni.begin(), mansioni.end(),
                     [](const Mansione &a, const Mansione &b) { return a.nome.localeAwareCompare(b.nome) < 0; });

    Griglia rischi;
    VORKAN_PROVA(rischi.Apri(doc, 3));
    rischi.r = 2;
    for (const Mansione &m : mansioni) {
        VORKAN_PROVA(rischi.Aggiungi());
        QStringList nomi;
        for (TR_Rep_Man_Ris *ris : Delle(m.reparto->GetRischi(), m.codice))
            nomi << ris->GetRischio()->GetDESCRIZ();
        std::sort(nomi.begin(), nomi.end());
        VORKAN_PROVA(rischi.Scrivi(1, m.nome));
        VORKAN_PROVA(rischi.Scrivi(3, nomi.join(u"\r\n"_qs)));
        rischi.Avanza();
    }
    if (!mansioni.isEmpty())
        VORKAN_PROVA(rischi.t.EliminaRiga(rischi.r));

    Griglia esami;
    VORKAN_PROVA(esami.Apri(doc, 4));
    for (qsizetype i = 0; i < mansioni.size(); ++i) {
        const Mansione &m = mansioni[i];
        VORKAN_PROVA(esami.Aggiungi());
        VORKAN_PROVA(esami.Scrivi(1, m.nome));
        esami.Avanza();
        const QList<Esame> lista = Esami(Delle(m.reparto->GetProgrammaSorveglianza(), m.codice));
        for (qsizetype k = 0; k < lista.size(); ++k) {
            VORKAN_PROVA(esami.Aggiungi());
            if (k == 0) {
                FormatoCella f;
                f.grassetto = true;
                f.allineamento = 1;
                VORKAN_PROVA(esami.t.FormattaRiga(esami.r - 1, f));
                VORKAN_PROVA(esami.t.UnisciCelle(esami.r - 1, 1, 2));
            }
            VORKAN_PROVA(esami.Scrivi(1, lista[k].nome));
            VORKAN_PROVA(esami.Scrivi(2, lista[k].periodicita));
            esami.Avanza();
        }
        esami.Avanza();
        if (i + 1 < mansioni.size())
            VORKAN_PROVA(esami.Aggiungi());
    }
    if (!mansioni.isEmpty())
        VORKAN_PROVA(esami.EliminaUltime(1));

    Griglia visite;
    VORKAN_PROVA(visite.Apri(doc, 5));
    visite.r = visite.t.ContaRighe();
    TRL_Visita lista(db);
    TFiltroVisita filtro;
    filtro.SetCOD_AZI(r.codiceAzienda);
    filtro.SetDAT_VIS_DA(r.inizioPeriodo);
    filtro.SetDAT_VIS_A(r.finePeriodo);
    if (r.codiceAzienda == 0 || !lista.Carica(filtro, u"DAT_VIS"_qs, false, false))
        return Esito::riuscito();
    int numero = 0;
    for (int i = 0; i < lista.Conta(); ++i) {
        TR_Visita *v = lista.Elemento(i);
        if (!v->IsVisitaMedica())
            continue;
        VORKAN_PROVA(visite.Aggiungi());
        visite.Avanza();
        TRL_Dipendente dip(db);
        TFiltroDipendente fd;
        fd.SetCodice(v->GetCOD_DIP());
        const bool femmina = dip.Carica(fd, {}, true) && dip.GetCorrente()->GetSessoMF() == 2;
        VORKAN_PROVA(visite.Scrivi(1, QString::number(++numero)));
        VORKAN_PROVA(visite.Scrivi(2, QLocale().toString(v->GetDAT_VIS(), QLocale::ShortFormat)));
        VORKAN_PROVA(visite.Scrivi(3, GetDescrizioneTipoVisita(v->GetTIP_VIS())));
        VORKAN_PROVA(visite.Scrivi(4, v->GetMansione()->GetDESCRIZ()));
        VORKAN_PROVA(visite.Scrivi(5, GiudizioDi(v->GetIdoneita()->GetDESCRIZ(), femmina)));
    }
    return Esito::riuscito();
}

Esito Tesserino54(TDocumentoWord &doc, const TRichiestaDocWord &r, Database *db)
{
    if (IsClienteGalmesi())
        return Esito::riuscito();
    Griglia esterna;
    VORKAN_PROVA(esterna.Apri(doc, 1));
    Griglia g;
    VORKAN_PROVA(esterna.t.TabellaAnnidata(2, 2, 1, g.t));
    TRL_Visita visite(db);
    TFiltroVisita filtro;
    filtro.SetCodice(r.codiceVisita);
    if (r.codiceVisita == 0 || !visite.Carica(filtro, {}, false, true))
        return Esito::riuscito();
    g.r = 2;
    TRL_Vis_Vaccinazione *vac = visite.GetCorrente()->GetVaccinazioni();
    for (int i = 0; i < vac->Conta(); ++i) {
        TR_Vis_Vaccinazione *v = vac->Elemento(i);
        const QString nome = v->GetVaccinazione()->GetDESCRIZ();
        if (!nome.toUpper().contains(u"TETAN"_qs))
            continue;
        VORKAN_PROVA(g.Scrivi(1, nome));
        VORKAN_PROVA(g.Scrivi(3, v->GetDAT_VAC().isValid() ? v->GetDAT_VAC().toString(u"dd/MM/yyyy"_qs)
                                                           : v->GetPER_VAC()));
        g.Avanza();
    }
    return Esito::riuscito();
}

// The five columns of the San Marino protocol from a programme and its risks.
struct Protocollo {
    QStringList rischi, esposizioni, esami, periodicita, riferimenti;
};

template<class P, class R> Protocollo ProtocolloDi(P *programma, R *rischi)
{
    Protocollo p;
    for (int i = 0; i < programma->Conta(); ++i) {
        auto *e = programma->Elemento(i);
        p.esami << FormattaMaiuscolaIniziale(e->GetEsame()->GetDESCRIZ());
        p.periodicita << FormattaMaiuscolaIniziale(e->GetCOD_SCA() != 0 ? e->GetScadenza()->GetDESCRIZ() : QString());
    }
    for (int i = 0; i < rischi->Conta(); ++i) {
        auto *ris = rischi->Elemento(i);
        p.rischi << FormattaMaiuscolaIniziale(ris->GetRischio()->GetDESCRIZ());
        p.riferimenti << GetRiferimentoRischioDR(ris->GetRischio()->GetCOD_RIS_89_99(), true, false, false);
        QString esposizione;
        if (!ris->GetVAL_RIS().trimmed().isEmpty()) {
            esposizione = ris->GetUnitaMisuraRischio()->GetDESCRIZ() + u' ' + ris->GetVAL_RIS().trimmed();
            if (ris->GetVAL_TEM() != 0)
                esposizione += u' ' + ris->GetUnitaMisuraTempo()->GetDESCRIZ() + u" : "_qs
                               + QString::number(ris->GetVAL_TEM());
        }
        p.esposizioni << esposizione;
    }
    return p;
}

Esito ScriviProtocollo(Griglia &g, const Protocollo &p)
{
    const QStringList *colonne[] = {&p.rischi, &p.esposizioni, &p.esami, &p.periodicita, &p.riferimenti};
    for (int c = 0; c < 5; ++c)
        VORKAN_PROVA(g.Scrivi(4 + c, colonne[c]->join(u"\r\n"_qs)));
    return Esito::riuscito();
}

Esito ProtocolloSanMarino56(TDocumentoWord &doc, const TRichiestaDocWord &r, Database *db)
{
    Griglia g;
    VORKAN_PROVA(g.Apri(doc, 1));
    VORKAN_PROVA(g.Aggiungi());
    FormatoCella grassetto;
    grassetto.grassetto = true;
    if (std::unique_ptr<TRL_Azienda> azienda = CaricaAzienda(r.codiceAzienda, db)) {
        std::unique_ptr<TRL_Reparto> reparti = CaricaReparti(r.codiceAzienda, db);
        int scritti = 0;
        const QDate oggi = QDate::currentDate();
        for (int i = 0; i < reparti->Conta(); ++i) {
            TR_Reparto *rep = reparti->Elemento(i);
            if (rep->IsRepartoLicenziati())
                continue;
            ++scritti;
            VORKAN_PROVA(g.Unisci(1, 3));
            VORKAN_PROVA(g.Unisci(2, 6));
            VORKAN_PROVA(g.Scrivi(1, u"Reparto / area di lavoro / gruppo mansioni"_qs, grassetto));
            VORKAN_PROVA(g.Scrivi(2, rep->GetDES_REP(), grassetto));
            VORKAN_PROVA(g.Aggiungi());
            g.Avanza();
            static const char16_t *intestazione[] = {
                u"Cod.\r\nISS", u"COGNOME\r\nNOME", u"MANSIONE", u"RISCHI", u"LIVELLI\r\nESPOSITIVI",
                u"ACCERTAMENTI\r\nSANITARI\r\n(comprese l'I.F.A)(*)", u"PERIODICITA'", u"RIF. AL DR 89/99"};
            for (int c = 0; c < 8; ++c)
                VORKAN_PROVA(g.Scrivi(c + 1, QString::fromUtf16(intestazione[c]), grassetto));
            VORKAN_PROVA(g.Aggiungi());
            g.Avanza();

            TRL_Dipendente dipendenti(db);
            TFiltroDipendente filtro;
            filtro.SetCOD_AZI(r.codiceAzienda);
            filtro.SetCOD_REP(rep->GetCOD_REP());
            (void)dipendenti.Carica(filtro, u"NOM_DIP"_qs, false);
            for (int k = 0; k < dipendenti.Conta(); ++k) {
                TR_Dipendente *d = dipendenti.Elemento(k);
                if (d->GetStatoDipendente()->GetDESCRIZ().toUpper().contains(u"LICENZ"_qs))
                    continue;
                VORKAN_PROVA(g.Scrivi(1, d->GetCOD_FIS()));
                VORKAN_PROVA(g.Scrivi(2, d->GetCOGNOME() + u"\r\n"_qs + d->GetNOM_DIP()));
                VORKAN_PROVA(
                    g.Scrivi(3, FormattaMaiuscolaIniziale(d->GetStoricoAllaData(oggi)->GetMansione()->GetDESCRIZ())));
                if (!d->GetSOR_SAN()) {
                    VORKAN_PROVA(g.Scrivi(6, u"Non soggetto a sorveglianza sanitaria"_qs));
                } else if (r.protocolloDaDipendente) {
                    VORKAN_PROVA(ScriviProtocollo(g, ProtocolloDi(d->GetPrgSrvSan(), d->GetRischi())));
                } else if (r.protocolloDaUltimaVisitaMedica) {
                    TRL_Visita *visite = d->GetVisite(true);
                    for (int v = 0; v < visite->Conta(); ++v) {
                        TR_Visita *visita = visite->Elemento(v);
                        if (visita->IsVisitaMedica()) {
                            VORKAN_PROVA(
                                ScriviProtocollo(g, ProtocolloDi(visita->GetPrgSrvSan(), visita->GetRischi())));
                            break;
                        }
                    }
                }
                VORKAN_PROVA(g.Aggiungi());
                g.Avanza();
            }
            VORKAN_PROVA(g.Unisci(2, 8));
            VORKAN_PROVA(g.Scrivi(1, u"Note"_qs));
            VORKAN_PROVA(g.Aggiungi());
            g.Avanza();
            VORKAN_PROVA(g.Unisci(1, 8));
            if (scritti < reparti->Conta()) {
                VORKAN_PROVA(g.Aggiungi());
                g.Avanza();
            }
        }
    }
    return g.EliminaUltime(2);
}

std::map<int, Personalizzazione> &Registro()
{
    static std::map<int, Personalizzazione> registro = {
        {61, Protocollo61},
        {47, Relazione47},
        {54, Tesserino54},
        {56, ProtocolloSanMarino56},
    };
    return registro;
}

} // namespace

void RegistraPersonalizzazione(int tipoDocumento, Personalizzazione personalizzazione)
{
    Registro()[tipoDocumento] = std::move(personalizzazione);
}

Esito PersonalizzaDocumento(TDocumentoWord &documento, const TRichiestaDocWord &richiesta, Database *db)
{
    const auto it = Registro().find(richiesta.tipoDocumento);
    return it == Registro().end() ? Esito::riuscito() : it->second(documento, richiesta, db);
}

} // namespace vorkan::documents
