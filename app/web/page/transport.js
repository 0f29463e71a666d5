// Where the game runs: 'socket' (on the server that serves this page); the static build
// writes 'local' (in the page).
export const transport = 'socket';
