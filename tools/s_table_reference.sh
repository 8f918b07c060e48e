#!/bin/sh
# Makes tests/data/s_table_values.txt: the S (k log10 csc x) and C
# (k log10 sec x) values of the S-Table for a spread of angles, computed with
# bc -l (20 decimals), unrounded, for k = 94.2932531 (Pepperday) and k = 100
# (Farley).
#   sh tools/s_table_reference.sh > tests/data/s_table_values.txt
set -eu
angles="0.5 1 5 10 17.2 20 22.8 30 32.80333333333 40 45 57.5 60 75 84.4 89 89.5"
echo "# s-table reference: bc -l, k log10 csc/sec of x degrees; columns x_deg S_pepperday C_pepperday S_farley C_farley"
for x in $angles; do
    echo "$x $(echo "scale=20; p=4*a(1); r=$x*p/180; s=l(1/s(r))/l(10); c=l(1/c(r))/l(10);
        94.2932531*s; 94.2932531*c; 100*s; 100*c" | bc -l | awk '{printf "%.6f ", $1}')"
done
