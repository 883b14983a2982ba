// Plays a WAV file once, on a thread of its own.
#include "hilfe/WavePlayer.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>

#include <iostream>

namespace hilfe {

namespace {

QAudioFormat alsAudioFormat(const WavFormat &wav)
{
    QAudioFormat format;
    format.setSampleRate(wav.abtastrate);
    format.setChannelCount(wav.kanaele);
    switch (wav.art) {
    case WavFormat::Abtastwert::UInt8:
        format.setSampleFormat(QAudioFormat::UInt8);
        break;
    case WavFormat::Abtastwert::Int16:
        format.setSampleFormat(QAudioFormat::Int16);
        break;
    case WavFormat::Abtastwert::Int32:
        format.setSampleFormat(QAudioFormat::Int32);
        break;
    case WavFormat::Abtastwert::Float:
        format.setSampleFormat(QAudioFormat::Float);
        break;
    }
    return format;
}

bool laeuft(const QAudioSink &leitung)
{
    return leitung.state() != QAudio::StoppedState && leitung.error() != QAudio::OpenError
        && leitung.error() != QAudio::IOError && leitung.error() != QAudio::FatalError;
}

// The default sound output, stopped when it goes.
class Geraeteausgabe : public Tonausgabe
{
public:
    Geraeteausgabe(const QAudioDevice &geraet, const QAudioFormat &format) : m_leitung(geraet, format)
    {
        m_eingang = m_leitung.start();
        if (!m_eingang || !laeuft(m_leitung))
            throw WavFehler("the sound output cannot be opened");
    }
    ~Geraeteausgabe() override { m_leitung.stop(); }

    qint64 schreibe(const char *daten, qint64 anzahl) override
    {
        const qint64 genommen = m_eingang->write(daten, anzahl);
        return laeuft(m_leitung) ? genommen : -1;
    }
    bool spielt() const override { return laeuft(m_leitung) && m_leitung.state() != QAudio::IdleState; }
    qint64 gespieltUs() const override { return m_leitung.processedUSecs(); }

private:
    QAudioSink m_leitung;
    QIODevice *m_eingang = nullptr;
};

// Waiting for the output a little at a time. The thread has no event loop of
// its own, so the output's timers run here meanwhile. An output whose progress
// stands still for two seconds is given up on.
class Warten
{
public:
    // False, without waiting, when the player is asked to end; throws WavFehler
    // when `fortschritt` has not changed for two seconds.
    bool weiter(qint64 fortschritt)
    {
        if (QThread::currentThread()->isInterruptionRequested())
            return false;
        if (fortschritt != m_fortschritt || !m_uhr.isValid()) {
            m_fortschritt = fortschritt;
            m_uhr.start();
        } else if (m_uhr.elapsed() > 2000) {
            throw WavFehler("the sound output stands still");
        }
        QThread::msleep(10);
        QCoreApplication::processEvents();
        return true;
    }

private:
    qint64 m_fortschritt = 0;
    QElapsedTimer m_uhr;
};

// Writes the whole block, as fast as the output takes it; false when the player
// is asked to end first.
bool schreibe(Tonausgabe &ausgabe, const QByteArray &block)
{
    Warten warten;
    for (qint64 geschrieben = 0; geschrieben < block.size();) {
        const qint64 anzahl = ausgabe.schreibe(block.constData() + geschrieben, block.size() - geschrieben);
        if (anzahl < 0)
            throw WavFehler("writing to the sound output failed");
        geschrieben += anzahl;
        if (anzahl == 0 && !warten.weiter(geschrieben))
            return false;
    }
    return true;
}

// Drain: the output has played everything when it falls idle or its played time
// reaches the sound's length.
void warteBisGespielt(const Tonausgabe &ausgabe, qint64 dauerUs)
{
    Warten warten;
    while (ausgabe.spielt() && ausgabe.gespieltUs() < dauerUs && warten.weiter(ausgabe.gespieltUs())) {
    }
}

} // namespace

WavePlayer::WavePlayer(QString filename, QObject *parent) : WavePlayer(std::move(filename), NORMAL, parent) {}

WavePlayer::WavePlayer(QString filename, int curPosition, QObject *parent)
    : QThread(parent), m_filename(std::move(filename)), m_curPosition(curPosition)
{
    // Ended before the application goes, whose sound output it may still use.
    if (const QCoreApplication *anwendung = QCoreApplication::instance())
        connect(anwendung, &QCoreApplication::aboutToQuit, this, &WavePlayer::beende, Qt::DirectConnection);
}

WavePlayer::~WavePlayer()
{
    beende();
}

void WavePlayer::beende()
{
    requestInterruption();
    wait();
}

std::optional<Seite> WavePlayer::seiteFuer(int curPosition)
{
    switch (curPosition) {
    case LEFT:
        return Seite::Links;
    case RIGHT:
        return Seite::Rechts;
    default:
        return std::nullopt;
    }
}

void WavePlayer::run()
{
    if (!QFileInfo::exists(m_filename)) {
        std::cerr << "Wave file not found: " << m_filename.toStdString() << std::endl;
        return;
    }
    try {
        spiele();
    } catch (const std::exception &fehler) {
        std::cerr << m_filename.toStdString() << ": " << fehler.what() << std::endl;
    }
}

void WavePlayer::spiele()
{
    QFile datei(m_filename);
    if (!datei.open(QIODevice::ReadOnly))
        throw WavFehler("cannot be opened: " + datei.errorString().toStdString());
    WavDatei wav(datei);
    const std::optional<Seite> seite =
        Stereoseite::moeglich(wav.format()) ? seiteFuer(m_curPosition) : std::nullopt;
    const WavFormat format = seite ? Stereoseite::ausgabeFormat(wav.format()) : wav.format();
    const std::unique_ptr<Tonausgabe> ausgabe = oeffneAusgabe(format);

    // Each step moves at most EXTERNAL_BUFFER_SIZE bytes, the part frame that
    // the last step left over included.
    QByteArray teilframe;
    qint64 frames = 0;
    for (QByteArray gelesen = wav.lies(EXTERNAL_BUFFER_SIZE - teilframe.size()); !gelesen.isEmpty();
         gelesen = wav.lies(EXTERNAL_BUFFER_SIZE - teilframe.size())) {
        Frameblock block = teileInFrames(teilframe + gelesen, wav.format());
        teilframe = block.teilframe;
        if (seite)
            block.ganzeFrames = Stereoseite::aufSeite(block.ganzeFrames, wav.format(), *seite);
        if (!schreibe(*ausgabe, block.ganzeFrames))
            return;
        frames += block.ganzeFrames.size() / format.bytesProFrame();
    }
    warteBisGespielt(*ausgabe, frames * 1'000'000 / format.abtastrate);
}

std::unique_ptr<Tonausgabe> WavePlayer::oeffneAusgabe(const WavFormat &format)
{
    const QAudioDevice geraet = QMediaDevices::defaultAudioOutput();
    if (geraet.isNull())
        throw WavFehler("no sound output");
    const QAudioFormat audioFormat = alsAudioFormat(format);
    if (!geraet.isFormatSupported(audioFormat))
        throw WavFehler("the sound output cannot play this format");
    return std::make_unique<Geraeteausgabe>(geraet, audioFormat);
}

} // namespace hilfe
