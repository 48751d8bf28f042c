#pragma once

#include "main/comandischeda.h"
#include "services/widgets/delegatogriglia.h"

#include <QPushButton>
#include <QWidget>

#include <functional>
#include <memory>

class QHBoxLayout;
class QTableView;

namespace vorkan::services {
class TModelloGriglia;
}

namespace vorkan::main {

// One tab of the main window: its list (one line a row, the list's title above it, the cells'
// mark-up drawn, the header's arrow on the order), the "Aggiorna" button and the row of the
// tab's commands below, with the steps its record commands share. What links the tabs stays with
// the window, which hears the signals; a tab with commands of its own is a subclass.
class SchedaLista : public QWidget
{
    Q_OBJECT
public:
    // livello: companies 1 to visits 4; nomeLista and nomeAggiorna name the list and its
    // refresh button; colore colours the cells (none: the delegate's own colours).
    SchedaLista(int livello, const QString &nomeLista, const QString &nomeAggiorna,
                services::DelegatoGriglia::ColoreCella colore, QWidget *parent);
    ~SchedaLista() override;

    int Livello() const { return m_livello; }
    QTableView *Griglia() const { return m_vista; }
    services::TModelloGriglia &Modello() const { return *m_modello; }
    // The column holding the list's code, and the one the keyboard search compares.
    int ColonnaCodice() const;
    int ColonnaNome() const;
    // The code of the current row; 0 for none or a row without one.
    int CodiceCorrente() const;
    // The row showing the code becomes current (the first row with primaRiga or code 0).
    void Riposiziona(int codice, bool primaRiga);
    // The current row goes (an only row is emptied) and the same row number is selected.
    void RimuoviRigaCorrente();
    // The row (within the list) becomes the only selected and current one.
    void SelezionaRiga(int riga);
    // The stored column layout of the list, when there is one; the header's arrow on the order.
    void ApplicaLarghezze();
    void MostraOrdine();
    // A button of the tab's command row, after those added before.
    QPushButton *AggiungiComando(const QString &nome, const QString &testo);
    // The same, running azione when clicked.
    template<class Azione>
    QPushButton *AggiungiComando(const QString &nome, const QString &testo, Azione azione)
    {
        QPushButton *pulsante = AggiungiComando(nome, testo);
        connect(pulsante, &QPushButton::clicked, this, std::move(azione));
        return pulsante;
    }
    // A command of the practices' variants: hidden until their switches show it.
    template<class Azione>
    QPushButton *AggiungiVariante(const QString &nome, const QString &testo, Azione azione)
    {
        QPushButton *pulsante = AggiungiComando(nome, testo, std::move(azione));
        pulsante->hide();
        return pulsante;
    }

    // The record of the current row read again by its code as dati say (azienda: the loaded
    // company), into lista: nullptr when it is gone (its row goes, deleted elsewhere) or
    // unreadable (told with the reason).
    template<class Lista>
    auto CaricaPerCodice(const DatiRecord<Lista> &dati, Lista &lista, int codice, int azienda)
        -> decltype(lista.GetCorrente());
    // The same for the current row, whose code becomes the window's selection first; nullptr
    // without a row.
    template<class Lista>
    auto CaricaCorrente(const DatiRecord<Lista> &dati, Lista &lista, int &selezione, int azienda)
        -> decltype(lista.GetCorrente());
    // The delete steps after the question: the load, the refusal of the record read (empty when
    // none), the exported and lock tests, the refusal before the cascade, the cascade, the row and
    // the message. True when deleted.
    template<class Lista, class Record>
    bool CancellaPerCodice(const DatiRecord<Lista> &dati, int codice, int azienda,
                           const std::function<QString(Record &)> &rifiutoLetto,
                           const std::function<QString(Record &)> &rifiuto);
    // Whether the company is closed to this installation: taken to the portable copy (told
    // with messaggio) or not readable (told with the table's message).
    static bool AziendaEsportata(int codiceAzienda, const QString &messaggio);
    // Opens the record under its lock: false, with the message shown, when its company is closed
    // to this installation (told with esportata), the record is locked or the lock cannot be written.
    static bool ApriBloccato(int azienda, const QString &esportata, const QString &tabella, int codice,
                             const std::function<void()> &apri);
    // A delete command's question, asked when a row is selected.
    static bool ConfermaCancellazione(int codice, const QString &domanda);

signals:
    void RigaCambiata();
    // A double click or Enter: the edit command.
    void ModificaRichiesta();
    // A printable key or a backspace (as '\b') typed in the list.
    void Tasto(QChar tasto, qint64 istanteMs);
    // The header sorted the rows: the window brings its record back into view.
    void Ordinata();
    void AggiornaRichiesto();
    // The list's pop-up "Salva largh. colonne".
    void SalvaLarghezzeRichiesto();

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    const int m_livello;
    std::unique_ptr<services::TModelloGriglia> m_modello;
    QTableView *m_vista = nullptr;
    QHBoxLayout *m_comandi = nullptr;
};

} // namespace vorkan::main
