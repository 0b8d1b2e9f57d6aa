// How loud the bass is, 0 to 1: the mean of the spectrum's bins 1 to 8, amplified four times.
// Include it after the "fft" array is declared.
const int bassBins = 8;
const float bassGain = 4.0;

float bass()
{
    float sum = 0.0;
    for (int bin = 1; bin <= bassBins; ++bin) sum += fft[bin];
    return clamp(sum * bassGain / float(bassBins), 0.0, 1.0);
}
